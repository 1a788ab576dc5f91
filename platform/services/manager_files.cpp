// SPDX-License-Identifier: GPL-3.0-or-later
#include "manager_files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <yaml-cpp/yaml.h>

namespace {

bool isVdfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The scalar at a path of keys of YAML text; empty when a step is no
// mapping, the last holds no scalar, or the text is not YAML. yaml-cpp raises
// on malformed text, on nesting past its depth guard and on asking a node
// that is not there.
QString yamlScalar(const QByteArray& yml, std::initializer_list<const char*> keys) {
    try {
        YAML::Node node = YAML::Load(std::string(yml.constData(), size_t(yml.size())));
        for (const char* key : keys) {
            if (!node.IsMap())
                return {};
            const YAML::Node& map = node;
            node.reset(static_cast<const YAML::Node&>(map)[key]);
            if (!node.IsDefined())
                return {};
        }
        return node.IsScalar() ? QString::fromStdString(node.Scalar()) : QString();
    } catch (const YAML::Exception&) {
        return {};
    }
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
