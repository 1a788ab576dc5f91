// SPDX-License-Identifier: GPL-3.0-or-later
#include "manager_files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <yaml.h>

namespace {

bool isVdfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Deeper than any manager writes; past it the text is not read on, so the
// parser's stacks stay small.
constexpr int maxYamlDepth = 64;

// The scalar at a path of mapping keys in the first document of YAML text;
// empty when a step is no mapping, the last holds no scalar (or a null), or
// the text is not YAML. Read event by event, keeping only the collections
// open at the moment, so memory stays flat whatever the text holds. Of a key
// given twice the last counts, as the managers' own YAML reader takes it;
// an alias counts as no scalar (the managers never write one for a scalar).
QString yamlScalar(const QByteArray& yml, std::initializer_list<const char*> keys) {
    const QList<QByteArray> path(keys.begin(), keys.end());
    struct Open {
        bool mapping;
        qsizetype step;      // of path this collection stands for; -1 when off it
        bool atKey = true;   // a mapping's next node is a key
        bool onPath = false; // the key just read is path[step]
    };
    QList<Open> open;
    std::optional<QByteArray> found;
    // Where the node now starting stands: the step of path it is, or -1.
    const auto stepOfNext = [&]() -> qsizetype {
        if (open.isEmpty())
            return 0;
        const Open& parent = open.last();
        return parent.mapping && !parent.atKey && parent.onPath ? parent.step + 1 : -1;
    };
    // A node is over: in a mapping, a key is followed by its value and a
    // value by the next key.
    const auto nodeDone = [&] {
        if (!open.isEmpty() && open.last().mapping)
            open.last().atKey = !open.last().atKey;
    };

    yaml_parser_t parser;
    if (!yaml_parser_initialize(&parser))
        return {};
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(yml.constData()),
                                 size_t(yml.size()));
    bool ok = true;
    int documents = 0;
    for (bool more = true; more;) {
        yaml_event_t event;
        if (!yaml_parser_parse(&parser, &event)) {
            ok = false;
            break;
        }
        switch (event.type) {
        case YAML_DOCUMENT_START_EVENT:
            more = ++documents == 1;
            break;
        case YAML_STREAM_END_EVENT:
        case YAML_DOCUMENT_END_EVENT:
            more = false;
            break;
        case YAML_MAPPING_START_EVENT:
        case YAML_SEQUENCE_START_EVENT: {
            const qsizetype step = stepOfNext();
            const bool mapping = event.type == YAML_MAPPING_START_EVENT;
            if (!open.isEmpty() && open.last().mapping && open.last().atKey)
                open.last().onPath = false; // a key that is a collection names no step
            if (step == path.size())
                found.reset(); // the value is a collection
            if (open.size() >= maxYamlDepth)
                ok = more = false;
            open.append({mapping, mapping && step < path.size() ? step : -1});
            break;
        }
        case YAML_MAPPING_END_EVENT:
        case YAML_SEQUENCE_END_EVENT:
            open.removeLast();
            nodeDone();
            break;
        case YAML_SCALAR_EVENT:
        case YAML_ALIAS_EVENT: {
            const bool scalar = event.type == YAML_SCALAR_EVENT;
            const QByteArray text =
                scalar ? QByteArray(reinterpret_cast<const char*>(event.data.scalar.value),
                                    qsizetype(event.data.scalar.length))
                       : QByteArray();
            if (!open.isEmpty() && open.last().mapping && open.last().atKey) {
                Open& mapping = open.last();
                mapping.onPath = scalar && mapping.step >= 0 && text == path[mapping.step];
            } else if (stepOfNext() == path.size()) {
                const bool null = !scalar || (event.data.scalar.plain_implicit &&
                                              (text.isEmpty() || text == "~" || text == "null" ||
                                               text == "Null" || text == "NULL"));
                found = null ? std::nullopt : std::optional<QByteArray>(text);
            }
            nodeDone();
            break;
        }
        default:
            break;
        }
        yaml_event_delete(&event);
    }
    yaml_parser_delete(&parser);
    return ok && found ? QString::fromUtf8(*found) : QString();
}

} // namespace

QStringList steamLibraries(const QByteArray& vdf) {
    // Tokens are looked at one at a time: a quoted string (with backslash
    // escapes), a brace, or a bare word; only "path" and what follows it matter.
    QStringList libraries;
    bool afterPath = false;
    QByteArray text;
    qsizetype i = 0;
    const qsizetype size = vdf.size();
    while (i < size) {
        const char c = vdf[i];
        if (isVdfSpace(c)) {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < size && vdf[i + 1] == '/') {
            while (i < size && vdf[i] != '\n')
                ++i;
            continue;
        }
        if (c == '{' || c == '}') {
            afterPath = false;
            ++i;
            continue;
        }
        text.truncate(0);
        if (c == '"') {
            for (++i; i < size && vdf[i] != '"'; ++i) {
                if (vdf[i] == '\\' && i + 1 < size) {
                    const char escaped = vdf[++i];
                    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                } else {
                    text += vdf[i];
                }
            }
            ++i;
        } else {
            const qsizetype start = i;
            while (i < size && !isVdfSpace(vdf[i]) && vdf[i] != '{' && vdf[i] != '}' &&
                   vdf[i] != '"')
                ++i;
            text = vdf.mid(start, i - start);
        }
        if (afterPath) {
            libraries << QString::fromUtf8(text);
            afterPath = false;
        } else {
            afterPath = text.compare("path", Qt::CaseInsensitive) == 0;
        }
    }
    return libraries;
}

QString lutrisGamePrefix(const QByteArray& yml) {
    return yamlScalar(yml, {"game", "prefix"});
}

QString bottlesCustomPath(const QByteArray& yml) {
    return yamlScalar(yml, {"custom_bottles_path"});
}

QStringList heroicWinePrefixes(const QByteArray& json) {
    QStringList prefixes;
    const QJsonObject config = QJsonDocument::fromJson(json).object();
    for (auto game = config.begin(); game != config.end(); ++game) {
        const QString prefix = game->toObject().value(QStringLiteral("winePrefix")).toString();
        if (!prefix.isEmpty())
            prefixes << prefix;
    }
    return prefixes;
}
