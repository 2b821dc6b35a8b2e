# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in a build tree configured with CMAKE_INSTALL_PREFIX=/usr (tools/package
# does both). Its dependencies are found by dpkg-shlibdeps from the libraries the program links.
set(CPACK_PACKAGE_NAME ulmero)
set(CPACK_PACKAGE_VENDOR "Ivo Marrequim")
set(CPACK_PACKAGE_CONTACT "Ivo Marrequim <ivo.marrequim@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert between US customary and metric units")
# The long description, wrapped for 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Ulmero converts measurements between the units used in the United States and
the metric units used elsewhere: inches, miles, feet, pounds, Fahrenheit and
yards to centimeters, kilometers, meters, kilos, Celsius and Kelvin, and back.
One window holds eight conversion panels; type a number, press the convert
button and read the result. The panels read in English or in Portuguese.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://ulmero.example.org/)
# The MIT licence. A Debian package carries it in /usr/share/doc/ulmero/copyright (data/copyright);
# the package formats that show a licence show this file.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: Qt finds its platform plugins at run time, and the captions fit their
# controls in the metrics of the Liberation faces.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# The X11 plugin comes with Qt's GUI library; the Wayland one is a package of its own. Without it Ulmero
# still runs in a Wayland session, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The icons, the menu entry and the manual page in their usual folders under /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
