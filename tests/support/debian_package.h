#pragma once

#include <QString>

// The Debian package of a build tree, made with "cpack -G DEB" into a folder of the caller's:
//
//   QTemporaryDir out;
//   QString log;
//   const QString deb = make_debian_package(qEnvironmentVariable("TONVEXA_BUILD_DIR"), out.path(),
//   &log); QVERIFY2(!deb.isEmpty(), qPrintable(log));
//
// Returns the package's path, or an empty string when cpack failed or made no single package
// (cpack's output is in `log`). cpack runs synchronously (a few seconds).
QString make_debian_package(const QString &buildDir, const QString &folder, QString *log = nullptr);

// A control field of a package file ("Depends", "Version", ...), as dpkg-deb gives it; empty when
// the package has none.
QString debian_package_field(const QString &deb, const QString &field);
