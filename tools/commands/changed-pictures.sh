# Sourced by the screenshot commands: copy_changed_pictures FROM TO [PER_MILLION] copies each
# picture of the folder FROM into the folder TO unless TO holds one that differs from it by no
# more than anti-aliasing (at most PER_MILLION pixels in a million, 1000 unless given, of
# slightly other shades), so that a run that changes nothing leaves the tree unchanged; it
# names each picture it replaces.
same_but_for_shading() {
    local differing size width height
    [ -f "$1" ] || return 1
    cmp -s "$1" "$2" && return 0
    size="$(identify -format '%w %h' "$1")"
    [ "$size" = "$(identify -format '%w %h' "$2")" ] || return 1
    read -r width height <<<"$size"
    differing="$(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true)"
    [[ "$differing" =~ ^[0-9]+$ ]] && [ $((differing * 1000000)) -le $((width * height * $3)) ]
}

copy_changed_pictures() {
    local picture target
    mkdir -p "$2"
    for picture in "$1"/*.png; do
        [ -e "$picture" ] || continue
        target="$2/$(basename "$picture")"
        if same_but_for_shading "$target" "$picture" "${3:-1000}"; then continue; fi
        cp "$picture" "$target"
        echo "kivo: ${target#"$KIVO_ROOT"/} replaced"
    done
}
