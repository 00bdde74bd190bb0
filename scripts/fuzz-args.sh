# The fuzz wrappers' arguments: [seconds] [--install]; sets $seconds and $install.
seconds=60
install=0
for arg in "$@"; do
  case "$arg" in
    --install) install=1 ;;
    ''|*[!0-9]*) echo "usage: $0 [seconds] [--install]" >&2; exit 2 ;;
    *) seconds="$arg" ;;
  esac
done
