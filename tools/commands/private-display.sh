# Sourced by the screenshot commands: start_private_display SCREEN starts an Xvfb server on a
# display number that the server itself finds free (so that several runs at once never meet),
# exports DISPLAY and sets $private_display_pid.
start_private_display() {
    local number_file
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    private_display_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$number_file" ]; then
        rm -f "$number_file"
        echo "kivo: Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(tr -d '\n' <"$number_file")"
    rm -f "$number_file"
}
