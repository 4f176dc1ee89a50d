#include "core/scramble.h"

#include <QHash>

#include <array>

namespace {

struct Row {
    char plain;
    char group[4];
};

// The substitution of stored operator passwords. Every stored password was written with it:
// never change, reorder or extend a row.
constexpr Row Table[] = {
    {' ', "J_P"}, {'!', "vQX"}, {'"', "i@)"}, {'#', "yt("}, {'$', "Ped"}, {'%', "_7x"},
    {'&', "77A"}, {'\'', "Y.R"}, {'(', "6R]"}, {')', "\"m_"}, {'*', "PX^"}, {'+', "9j_"},
    {',', "g|i"}, {'-', "=DN"}, {'.', "eL#"}, {'/', "s8="}, {'0', "<1R"}, {'1', "}IU"},
    {'2', "J-)"}, {'3', "IpN"}, {'4', "dIA"}, {'5', "3RK"}, {'6', "N^_"}, {'7', "*w-"},
    {'8', "d\"w"}, {'9', "oF:"}, {':', "f2+"}, {';', ":qi"}, {'<', "}Y<"}, {'=', "rj2"},
    {'>', "5gw"}, {'?', "/.8"}, {'@', "7[e"}, {'A', "Hwc"}, {'B', "-|o"}, {'C', "H^t"},
    {'D', "=_2"}, {'E', "E%^"}, {'F', "/(T"}, {'G', "t2k"}, {'H', "PQ="}, {'I', "d#n"},
    {'J', "kdh"}, {'K', "592"}, {'L', "^MS"}, {'M', "gn#"}, {'N', "mvW"}, {'O', "(QJ"},
    {'P', ")y<"}, {'Q', "rM)"}, {'R', "+|/"}, {'S', "VSG"}, {'T', "$j-"}, {'U', "td6"},
    {'V', "G[U"}, {'W', "Ybr"}, {'X', "r=5"}, {'Y', "W&e"}, {'Z', "WjF"}, {'[', "6yZ"},
    {'\\', "1-f"}, {']', "8mz"}, {'^', "&>n"}, {'_', "w+o"}, {'a', "fJm"}, {'b', ")tP"},
    {'c', "udL"}, {'d', "xMl"}, {'e', "\\v]"}, {'f', "!\?F"}, {'g', "g$f"}, {'h', "$H4"},
    {'i', "(,."}, {'j', ".K!"}, {'k', "Zjz"}, {'l', "eDK"}, {'m', "PFk"}, {'n', "ch{"},
    {'o', ":et"}, {'p', "'u|"}, {'q', "NMm"}, {'r', "=\\P"}, {'s', "/$D"}, {'t', "T8*"},
    {'u', "[]#"}, {'v', "F0@"}, {'w', "7ay"}, {'x', "w0*"}, {'y', "ZDi"}, {'z', "UK\?"},
    {'{', "H$>"}, {'|', "p|U"}, {'}', "PJT"},
};

constexpr int TableSize = int(sizeof(Table) / sizeof(Table[0]));
static_assert(TableSize == 93);

// Group of each plain character by its code; nullptr where the character is not in the table.
const std::array<const char*, 128>& groupsByCode() {
    static const std::array<const char*, 128> groups = [] {
        std::array<const char*, 128> byCode{};
        for (const Row& row : Table)
            byCode[uchar(row.plain)] = row.group;
        return byCode;
    }();
    return groups;
}

const QHash<QString, QChar>& plainByGroup() {
    static const QHash<QString, QChar> plain = [] {
        QHash<QString, QChar> byGroup;
        byGroup.reserve(TableSize);
        for (const Row& row : Table)
            byGroup.insert(QLatin1String(row.group), QLatin1Char(row.plain));
        return byGroup;
    }();
    return plain;
}

}  // namespace

QString AcakPassword(const QString& password) {
    const auto& groups = groupsByCode();
    QString result;
    result.reserve(password.size() * 3);
    for (const QChar c : password) {
        const char* group = c.unicode() < 128 ? groups[c.unicode()] : nullptr;
        if (group)
            result += QLatin1String(group, 3);
        else
            result += c;
    }
    return result;
}

QString BukaAcakPassword(const QString& stored) {
    const QHash<QString, QChar>& plain = plainByGroup();
    QString result;
    result.reserve(stored.size() / 3 + 2);
    for (qsizetype i = 0; i < stored.size(); i += 3) {
        const QString piece = stored.mid(i, 3);
        const auto found = plain.constFind(piece);
        if (found != plain.constEnd())
            result += *found;
        else
            result += piece;
    }
    return result;
}

namespace tk {

QString scrambleAlphabet() {
    QString alphabet;
    alphabet.reserve(TableSize);
    for (const Row& row : Table)
        alphabet += QLatin1Char(row.plain);
    return alphabet;
}

}  // namespace tk
