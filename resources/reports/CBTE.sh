#!/bin/sh
# Prints a dot-matrix page file raw, as the installation's CBTE did:
#   CBTE.sh <drive> <folder> <file> <copies> <port>
# The port is a CUPS queue (sent with lp -o raw) or a device node such as /dev/usb/lp0 (copied to
# it as many times as copies). Drive and folder are kept for the argument order only.
set -eu
if [ "$#" -ne 5 ]; then
    echo "usage: CBTE.sh drive folder file copies port" >&2
    exit 2
fi
file=$3
copies=$4
port=$5
case "$copies" in
    ''|*[!0-9]*) echo "CBTE.sh: bad copies: $copies" >&2; exit 2 ;;
esac
case "$port" in
    /dev/*)
        i=0
        while [ "$i" -lt "$copies" ]; do
            cat -- "$file" > "$port"
            i=$((i + 1))
        done
        ;;
    *)
        exec lp -d "$port" -o raw -n "$copies" -- "$file"
        ;;
esac
