// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the sources has its translation in each shipped language, and
// no translation drops a placeholder of its text. The catalogues read are the
// build's copies brought up to date with the sources, so a text added to a
// source shows up here without anyone running update_translations.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    bool unfinished = false;
    QStringList forms; // one, or one for each plural form
};

// The text of the element the reader is at, to its end; Qt writes control
// characters as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"byte")
                text += QChar(
                    xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// A translation's text, or the texts of its plural forms.
QStringList translationForms(QXmlStreamReader& xml) {
    QString plain;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"numerusform")
            forms << elementText(xml);
        else if (xml.isCharacters())
            plain += xml.text();
        else if (xml.isEndElement() && xml.name() == u"translation")
            break;
    }
    return forms.isEmpty() ? QStringList{plain} : forms;
}

QList<Message> messagesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = elementText(xml);
        } else if (name == u"message") {
            messages.append({context, {}, false, {}});
        } else if (name == u"source") {
            messages.last().source = elementText(xml);
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // lupdate keeps what went from the sources, for its return.
            if (type == u"vanished" || type == u"obsolete") {
                messages.removeLast();
                xml.skipCurrentElement();
                continue;
            }
            messages.last().unfinished = type == u"unfinished";
            messages.last().forms = translationForms(xml);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// What is wrong with the catalogue: a text without a translation, a
// translation that drops one of its text's placeholders (%1, and %n where a
// number is said).
QStringList faultsOf(const QString& path) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d{1,2}|n)"));
    QStringList faults;
    for (const Message& message : messagesOf(path)) {
        const QString text = QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
        const bool empty = std::any_of(message.forms.begin(), message.forms.end(),
                                       [](const QString& form) { return form.isEmpty(); });
        if (message.unfinished || message.forms.isEmpty() || empty) {
            faults << text + QStringLiteral(": no translation");
            continue;
        }
        auto found = placeholder.globalMatch(message.source);
        while (found.hasNext()) {
            const QString mark = found.next().captured();
            for (const QString& form : message.forms) {
                if (!form.contains(mark)) {
                    faults << text + QStringLiteral(": the translation lacks ") + mark;
                    break;
                }
            }
        }
    }
    return faults;
}

} // namespace

class TestTranslationsComplete : public QObject {
    Q_OBJECT
private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void faultsAreNamed();
};

void TestTranslationsComplete::everyTextTranslated_data() {
    QTest::addColumn<QString>("catalogue");
    for (const QString& language : QStringLiteral(GRV_LANGUAGES).split(QLatin1Char(' ')))
        QTest::newRow(qPrintable(language))
            << QStringLiteral(GRV_FRESH_CATALOGUES "/gravenmoor-tools_%1.ts").arg(language);
}

void TestTranslationsComplete::everyTextTranslated() {
    QFETCH(QString, catalogue);
    const QStringList faults = faultsOf(catalogue);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The fixture's source gained a text its catalogue lacks; of the texts it
// has, one translation lost its placeholder, and a plural one lacks a form
// and its number.
void TestTranslationsComplete::faultsAreNamed() {
    QCOMPARE(faultsOf(QStringLiteral(GRV_FIXTURE_CATALOGUE)),
             (QStringList{
                 QStringLiteral("Fixture: \"Saved at %1.\": the translation lacks %1"),
                 QStringLiteral("Fixture: \"%n bindings removed.\": no translation"),
                 QStringLiteral("Fixture: \"Added without its translation\": no translation"),
             }));
}

QTEST_GUILESS_MAIN(TestTranslationsComplete)
#include "test_translations_complete.moc"
