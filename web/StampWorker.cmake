# cmake -DSITE=dir -DSOURCE=sw.js -P StampWorker.cmake: writes the service
# worker with a cache name taken from the built files, so a new build's
# worker takes the place of the old one and drops its files.
file(SHA256 "${SITE}/index.wasm" wasm)
file(SHA256 "${SITE}/index.data" data)
file(SHA256 "${SITE}/index.js" js)
string(SHA256 stamp "${wasm}${data}${js}")
string(SUBSTRING "${stamp}" 0 16 GF_BUILD_STAMP)
configure_file("${SOURCE}" "${SITE}/sw.js" @ONLY)
