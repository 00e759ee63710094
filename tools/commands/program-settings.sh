# Sourced by ./kivo run and ./kivo edit: the programs' private settings folder in the build,
# and the check that there is a display to show them on.
config="${KIVO_BUILD:?}/run-config"
mkdir -p "$config/KIVO"

# require_display PROGRAM COMMAND: stops with what to do when there is no display.
require_display() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "kivo: no display to show $1 on (DISPLAY is not set): run ./kivo $2 in a desktop session, or under a virtual display with xvfb-run ./kivo $2" >&2
        exit 1
    fi
}
