// SPDX-License-Identifier: GPL-3.0-or-later
#include "starter_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <sys/stat.h>

// The starter opened on files it cannot make sense of: the window still opens,
// any error goes through the default error handler, and nothing changes on
// disk that the user did not ask to change.
class TestLaunchHostile : public QObject {
    Q_OBJECT
private slots:
    void opensOnHostileFiles_data();
    void opensOnHostileFiles();
    void pickedFolderWithLineBreakAddsNoLines();
};

namespace {
// The test table carries these as int, so no metatype registration is needed for the enum. The
// byte columns matter only for Bytes; place() ignores them for the other shapes.
enum class Shape { Bytes, Folder, Absent, NamedPipe };

// The fixed seed yields the same bytes on each run, so a failing row can be repeated. The size
// must reach past offset 111, where the patched block ends; the rows use 300 and 8192, and the
// length stays as asked.
QByteArray junk(int size) {
    QRandomGenerator generator(20261222);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    // A few of the characters a parser cares about, NUL included.
    bytes.replace(100, 12, QByteArray("[\0=\r\n]\r=;\n[", 12));
    return bytes;
}

QByteArray hugeIni() {
    QByteArray line = "Entry=" + QByteArray(120, 'x') + "\r\n";
    QByteArray bytes = "[vcache]\r\n";
    // Each line is 6 + 120 + 2 = 128 bytes, so the loop stops 10 bytes over the 52428800 limit,
    // within the 64 spare bytes, and appending never reallocates.
    bytes.reserve(50 * 1024 * 1024 + 64);
    while (bytes.size() < 50 * 1024 * 1024)
        bytes += line;
    // The section the starter cares about comes last, behind all the filler, so a reader that
    // gives up early would not find it.
    return bytes + "[boot]\r\nshell=Explorer.exe\r\n";
}

// Absent matches no branch and leaves the path alone. QVERIFY expands to a plain return, so this
// helper has to stay void.
void place(const QString& path, Shape shape, const QByteArray& bytes) {
    if (shape == Shape::Folder)
        QVERIFY(QDir().mkpath(path));
    else if (shape == Shape::NamedPipe)
        QVERIFY(QDir().mkpath(QFileInfo(path).path()) &&
                mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (shape == Shape::Bytes)
        writeBytes(path, bytes);
}

// The pipe is recognised by lstat before anything opens it, because opening a pipe for reading
// waits for a writer and would hang the test. Folders are reduced to a marker too, so only their
// kind is compared, not their contents.
QByteArray snapshot(const QString& path) {
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode))
        return QByteArrayLiteral("<named pipe>");
    return QFileInfo(path).isDir() ? QByteArrayLiteral("<folder>") : fileBytes(path);
}
} // namespace

void TestLaunchHostile::opensOnHostileFiles_data() {
    QTest::addColumn<int>("iniShape");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("registryShape");
    QTest::addColumn<QByteArray>("registry");

    const QByteArray normalIni = "[boot]\r\nshell=explorer.exe\r\n";
    // The value starts with a UTF-8 byte order mark. A hex escape takes in every hex digit that
    // follows, and the bracket after BF ends it.
    const QByteArray goodRegistry = "\xEF\xBB\xBF[GRVLaunch\\Settings]\r\nGrvfolder=/games/grv\r\n";
    const int bytes = int(Shape::Bytes);
    QTest::newRow("system.ini binary junk") << bytes << junk(8192) << bytes << goodRegistry;
    QTest::newRow("system.ini is a folder")
        << int(Shape::Folder) << QByteArray() << bytes << goodRegistry;
    QTest::newRow("system.ini of 50 MB") << bytes << hugeIni() << bytes << goodRegistry;
    QTest::newRow("system.ini is a named pipe")
        << int(Shape::NamedPipe) << QByteArray() << bytes << goodRegistry;
    QTest::newRow("registry.ini binary junk") << bytes << normalIni << bytes << junk(8192);
    QTest::newRow("registry.ini is a folder")
        << bytes << normalIni << int(Shape::Folder) << QByteArray();
    QTest::newRow("registry.ini is a named pipe")
        << bytes << normalIni << int(Shape::NamedPipe) << QByteArray();
    // Both files stop in the middle of a construct: a key without its equals sign, and a section
    // header that is never closed.
    QTest::newRow("both junk, no final newline")
        << bytes << junk(300) + "[boot]\nshell" << bytes << junk(300) + "[GRVLaunch";
}

void TestLaunchHostile::opensOnHostileFiles() {
    QFETCH(int, iniShape);
    QFETCH(QByteArray, ini);
    QFETCH(int, registryShape);
    QFETCH(QByteArray, registry);

    TestEnvironment env;
    place(systemIniFile(env), Shape(iniShape), ini);
    place(registryFile(env), Shape(registryShape), registry);
    // Both snapshots must be taken before the Starter exists, so that a write during its
    // construction shows up as a difference as well.
    const QByteArray iniBefore = snapshot(systemIniFile(env));
    const QByteArray registryBefore = snapshot(registryFile(env));

    Starter starter;
    starter.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(starter.form.get()));

    // No error at all is accepted here; the loop only requires that those reported carry the
    // application name as title.
    for (const auto& error : starter.services.errors)
        QCOMPARE(error.title, QCoreApplication::applicationName());
    QCOMPARE(starter.services.terminateRequests, 0);
    QVERIFY(starter.services.programs.isEmpty());
    QVERIFY(snapshot(systemIniFile(env)) == iniBefore);
    QVERIFY(snapshot(registryFile(env)) == registryBefore);
    // Cancelling the folder picker is still safe on such files.
    QTest::mouseClick(starter.form->BitBtn2, Qt::LeftButton);
    QVERIFY(snapshot(registryFile(env)) == registryBefore);
}

void TestLaunchHostile::pickedFolderWithLineBreakAddsNoLines() {
    // Folder names may hold line breaks; one must not smuggle lines into registry.ini.
    TestEnvironment env;
    storeGameFolder(env, QStringLiteral("/games/grv"));
    // The baseline is read after the valid folder is stored, so the final comparison shows that
    // this earlier entry survives the refused one.
    const QByteArray registryBefore = readBytes(registryFile(env));
    const QString odd =
        env.makeFolder(QStringLiteral("odd\n[Software\\Talvenor\\Gravenmoor]\nInstall Path=/tmp"));

    Starter starter;
    starter.services.directoryAnswers.push_back(odd);
    QTest::mouseClick(starter.form->BitBtn2, Qt::LeftButton);

    QCOMPARE(starter.services.messages, QStringList{odd});
    // A mismatch returns from the test here, so errors[0] below is read only when it exists.
    QCOMPARE(starter.services.errors.size(), 1);
    QCOMPARE(starter.services.errors[0].text,
             QStringLiteral("Unable to write to %1.").arg(registryFile(env)));
    QCOMPARE(readBytes(registryFile(env)), registryBefore);
}

QTEST_MAIN(TestLaunchHostile)
#include "test_launch_hostile.moc"
