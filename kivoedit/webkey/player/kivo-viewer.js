// KIVO's web key: a picture full-screen, over the page. Pinch or double-tap (double-click, + and
// -) zooms, a zoomed picture moves with a finger or the mouse, a swipe or the arrow keys go to
// the neighbouring picture, Escape or Close leaves. window.kivoViewer.open(pictures, index,
// onLeave) shows pictures[index] of [{ file, alt }]; the player decides what leaving does.
(() => {
  "use strict";

  const MOST = 5;                   // the largest zoom
  const SWIPE = 50;                 // pixels of a sideways move that turn the picture

  let box = null, img = null, caption = null, previous = null, next = null;
  let pictures = [], index = 0, onLeave = null, returnFocus = null;
  let scale = 1, x = 0, y = 0;      // the picture's zoom and shift, in screen pixels
  const pointers = new Map();       // pointer id -> its last place
  let gesture = null;               // the start of a pinch or a drag
  let lastTap = -Infinity, lastPointer = "";   // the time of a first tap (none: -Infinity)

  function build() {
    box = document.createElement("div");
    box.id = "viewer";
    box.className = "viewer";
    box.hidden = true;
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    box.setAttribute("aria-label", "Picture");
    img = document.createElement("img");
    img.className = "viewer-picture";
    img.draggable = false;
    caption = document.createElement("p");
    caption.className = "viewer-caption";
    const bar = document.createElement("div");
    bar.className = "viewer-bar";
    previous = button("Previous", "Previous picture", () => turn(-1));
    next = button("Next", "Next picture", () => turn(1));
    bar.append(previous, caption, next, button("Close", "Close the picture", leave));
    box.append(img, bar);
    document.body.append(box);
    img.addEventListener("pointerdown", onPointerDown);
    img.addEventListener("pointermove", onPointerMove);
    img.addEventListener("pointerup", onPointerUp);
    img.addEventListener("pointercancel", onPointerUp);
    // A double click of the mouse; a touch screen's double tap is seen at its second touch.
    img.addEventListener("dblclick", (event) => {
      if (lastPointer === "mouse") zoomAt(scale > 1 ? 1 : 2.5, event.clientX, event.clientY);
    });
    img.addEventListener("wheel", (event) => {
      event.preventDefault();
      zoomAt(scale * (event.deltaY < 0 ? 1.25 : 0.8), event.clientX, event.clientY);
    }, { passive: false });
    // Keys reach the viewer wherever the focus is (a touch on the picture takes it off the buttons).
    document.addEventListener("keydown", onKey, true);
  }

  function button(text, label, action) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = text;
    b.setAttribute("aria-label", label);
    b.addEventListener("click", action);
    return b;
  }

  function open(list, at, leaveAction) {
    if (!box) build();
    pictures = list;
    onLeave = leaveAction;
    if (box.hidden) returnFocus = document.activeElement;
    box.hidden = false;
    document.body.classList.add("viewing");
    for (const other of document.body.children) if (other !== box) other.inert = true;
    show(at);
    box.querySelector(".viewer-bar button:last-child").focus();
  }

  function show(at) {
    index = Math.max(0, Math.min(at, pictures.length - 1));
    img.src = pictures[index].file;
    img.alt = pictures[index].alt;
    caption.textContent = pictures.length > 1 ? index + 1 + " of " + pictures.length : "";
    previous.hidden = next.hidden = pictures.length < 2;
    previous.disabled = index === 0;
    next.disabled = index === pictures.length - 1;
    place(1, 0, 0);
  }

  function close() {
    if (!box || box.hidden) return;
    box.hidden = true;
    document.body.classList.remove("viewing");
    for (const other of document.body.children) other.inert = false;
    pointers.clear();
    if (returnFocus && returnFocus.isConnected) returnFocus.focus();
    returnFocus = null;
  }

  function leave() {
    if (onLeave) onLeave();
    else close();
  }

  function turn(step) {
    const at = index + step;
    if (at >= 0 && at < pictures.length) show(at);
  }

  // The zoom keeps the point under (cx, cy) in place; at 1 the picture stands centred.
  function zoomAt(target, cx, cy) {
    const s = Math.max(1, Math.min(MOST, target));
    const r = img.getBoundingClientRect();
    const ox = r.left - x, oy = r.top - y;   // where the picture stands unshifted
    const px = (cx - r.left) / scale, py = (cy - r.top) / scale;
    place(s, cx - ox - px * s, cy - oy - py * s);
  }

  function place(s, nx, ny) {
    scale = s;
    [x, y] = s === 1 ? [0, 0] : [nx, ny];
    img.style.transform = s === 1 ? "" : `translate(${x}px, ${y}px) scale(${s})`;
    img.classList.toggle("zoomed", s > 1);
  }

  function onPointerDown(event) {
    lastPointer = event.pointerType;
    try {
      img.setPointerCapture(event.pointerId);   // the moves go on reaching the picture
    } catch {
      // a pointer the browser no longer tracks
    }
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    gesture = startGesture();
    if (pointers.size === 1 && event.pointerType !== "mouse") {
      // Two taps within a third of a second: zoom in, or out again.
      if (event.timeStamp - lastTap < 300) {
        zoomAt(scale > 1 ? 1 : 2.5, event.clientX, event.clientY);
        lastTap = -Infinity;
      } else {
        lastTap = event.timeStamp;
      }
    }
  }

  function startGesture() {
    const [a, b] = pointers.values();
    return { scale, x, y, a: { ...a }, b: b ? { ...b } : null };
  }

  function onPointerMove(event) {
    if (!pointers.has(event.pointerId)) return;
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    const [a, b] = pointers.values();
    if (b && gesture.b) {
      // Pinch: the zoom follows the fingers' distance, about their midpoint.
      const d0 = Math.hypot(gesture.a.x - gesture.b.x, gesture.a.y - gesture.b.y) || 1;
      const d = Math.hypot(a.x - b.x, a.y - b.y);
      const mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
      const s = Math.max(1, Math.min(MOST, gesture.scale * (d / d0)));
      const m0x = (gesture.a.x + gesture.b.x) / 2, m0y = (gesture.a.y + gesture.b.y) / 2;
      const k = s / gesture.scale;
      place(s, mx - (m0x - gesture.x) * k, my - (m0y - gesture.y) * k);
    } else if (scale > 1) {
      place(scale, gesture.x + a.x - gesture.a.x, gesture.y + a.y - gesture.a.y);
    }
  }

  function onPointerUp(event) {
    const start = gesture && gesture.a;
    pointers.delete(event.pointerId);
    if (pointers.size > 0) {
      gesture = startGesture();
      return;
    }
    // A sideways swipe of an unzoomed picture turns to the next or the previous one.
    const dx = start ? event.clientX - start.x : 0, dy = start ? event.clientY - start.y : 0;
    if (Math.hypot(dx, dy) > 10 || (gesture && gesture.b)) lastTap = -Infinity;   // a move is no tap
    if (start && scale === 1 && gesture.scale === 1 && !gesture.b) {
      if (Math.abs(dx) > SWIPE && Math.abs(dx) > 2 * Math.abs(dy)) turn(dx < 0 ? 1 : -1);
    }
    gesture = null;
  }

  function onKey(event) {
    if (box.hidden) return;
    const keys = {
      Escape: leave, ArrowRight: () => turn(1), ArrowLeft: () => turn(-1),
      "+": () => zoomAt(scale * 1.5, innerWidth / 2, innerHeight / 2),
      "=": () => zoomAt(scale * 1.5, innerWidth / 2, innerHeight / 2),
      "-": () => zoomAt(scale / 1.5, innerWidth / 2, innerHeight / 2),
    };
    if (!keys[event.key]) return;
    keys[event.key]();
    event.preventDefault();
    event.stopPropagation();
  }

  window.kivoViewer = {
    open, close,
    isOpen: () => Boolean(box && !box.hidden),
    shown: () => ({ index, scale }),
  };
})();
