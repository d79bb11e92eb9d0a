/*
 * Holds the untranslated names of the address-unit types in code order and turns them into
 * captions. makeTypeList translates each name at call time and prefixes its code. typeList caches
 * one such list on first use, and caption indexes that cache after checking the code. The array is
 * sized by Count, so code and position stay in step.
 */
#include "addressunittypes.h"

#include <QCoreApplication>

namespace {

// Names are translated in the context of the generic object, as both programs' translations expect.
const char *const kTypeNames[AddressUnitTypes::Count] = {
    QT_TRANSLATE_NOOP("QObject", "Unknow type"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic"),
    QT_TRANSLATE_NOOP("QObject", "Shock Contact"),
    QT_TRANSLATE_NOOP("QObject", "Piezoelectric"),
    QT_TRANSLATE_NOOP("QObject", "Capacitive"),
    QT_TRANSLATE_NOOP("QObject", "Optoelectronic passive surface"),
    QT_TRANSLATE_NOOP("QObject", "Optoelectronic passive linear"),
    QT_TRANSLATE_NOOP("QObject", "Combined"),
    QT_TRANSLATE_NOOP("QObject", "Ohmic"),
    QT_TRANSLATE_NOOP("QObject", "Electrocontact"),
    QT_TRANSLATE_NOOP("QObject", "Acoustic"),
    QT_TRANSLATE_NOOP("QObject", "Ultrasonic"),
    QT_TRANSLATE_NOOP("QObject", "Optoelectronic active single block"),
    QT_TRANSLATE_NOOP("QObject", "Optoelectronic active double block 1"),
    QT_TRANSLATE_NOOP("QObject", "Optoelectronic active double block 2"),
    QT_TRANSLATE_NOOP("QObject", "Optoelectronic passive"),
    QT_TRANSLATE_NOOP("QObject", "Radiowave single block"),
    QT_TRANSLATE_NOOP("QObject", "Radiowave double block 1"),
    QT_TRANSLATE_NOOP("QObject", "Radiowave double block 2"),
    QT_TRANSLATE_NOOP("QObject", "Automatic heat"),
    QT_TRANSLATE_NOOP("QObject", "Automatic smoke"),
    QT_TRANSLATE_NOOP("QObject", "Automatic fire"),
    QT_TRANSLATE_NOOP("QObject", "Handed"),
    QT_TRANSLATE_NOOP("QObject", "Track final"),
    QT_TRANSLATE_NOOP("QObject", "Encryption devices"),
    QT_TRANSLATE_NOOP("QObject", "Device terminal trail"),
    QT_TRANSLATE_NOOP("QObject", "Alarm system device(manual)"),
    QT_TRANSLATE_NOOP("QObject", "Alarm system device(foot)"),
    QT_TRANSLATE_NOOP("QObject", "Analog heat"),
    QT_TRANSLATE_NOOP("QObject", "Analog smoke"),
    QT_TRANSLATE_NOOP("QObject", "Isolation block splitter"),
    QT_TRANSLATE_NOOP("QObject", "Address extender 1"),
    QT_TRANSLATE_NOOP("QObject", "Address extender 2"),
    QT_TRANSLATE_NOOP("QObject", "Address extender 8"),
    QT_TRANSLATE_NOOP("QObject", "Annunciator"),
    QT_TRANSLATE_NOOP("QObject", "Relay unit"),
};

} // namespace

namespace AddressUnitTypes {

QStringList makeTypeList()
{
    QStringList list;
    list.reserve(Count);
    // Example: code 2 gives "2 - " followed by the translation of its name, so a caption's leading
    // number is always its index.
    for (int code = 0; code < Count; ++code)
        list.append(
            QString::number(code) + QStringLiteral(" - ") + QCoreApplication::translate("QObject", kTypeNames[code]));
    return list;
}

const QStringList &typeList()
{
    // A function-local static is built once, safely against concurrent first calls.
    static const QStringList list = makeTypeList();
    return list;
}

QString caption(int code)
{
    // Codes outside the list, negative or Count and above, give an empty text instead of an index
    // error.
    return isValidCode(code) ? typeList().at(code) : QString();
}

} // namespace AddressUnitTypes
