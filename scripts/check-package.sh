#!/usr/bin/env bash
# Makes the Debian package from the build folder (./test.sh first) and judges it as Debian and a
# software centre do: lintian (errors and warnings fail), appstreamcli on the metainfo it installs,
# and a listing of what it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh --package
(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/zalvero_*.deb | head -1)
echo "== $deb"
# Info tags are shown and explained in packaging/CMakeLists.txt; errors and warnings fail.
lintian --fail-on error,warning --display-info "$deb"
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
dpkg-deb -c "$deb" | sed -E 's/^(\S+)(\s+\S+){4}\s+/\1 /' | grep -v '/$'
