# Writes the page's service worker (cmake -P, after the page is built): the list of the page's files,
# which it keeps for offline play, and a version made of their hashes, so that every new build of any
# of them is a new version that replaces the files kept before.
# Needs SITE (the site folder) and TEMPLATE (src/platform/web/sw.js).
set(files index.html index.js index.wasm manifest.webmanifest wendral.svg icon-192.png icon-512.png
    icon-maskable-512.png)
set(hashes "")
set(list "\"./\"")
foreach(f IN LISTS files)
  if(NOT EXISTS "${SITE}/${f}")
    message(FATAL_ERROR "web-site.cmake: ${SITE}/${f} is missing")
  endif()
  file(SHA256 "${SITE}/${f}" hash)
  string(APPEND hashes "${f} ${hash}\n")
  string(APPEND list ", \"${f}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 WENDRAL_SITE_VERSION)
set(WENDRAL_SITE_FILES "${list}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
