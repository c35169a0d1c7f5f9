/*
 * Rebuilds a jurisdiction combo from nothing: the special rows go in first, then a fixed list
 * chosen by DatosGenerales.PAIS, and the selection is set last. Each row is a single "code;name"
 * string, so the separator passed to ConfiguroColumnas must match the one inside the literals.
 */
#include "RutinasDorselJurisdicciones.h"

#include "ControlDeLista.h"
#include "DatosGenerales.h"

#include <QStringList>

namespace RutinasDorsel {

void CargoComboJurisdicciones(ControlDeLista &combo, bool noRetener, bool todas,
                              bool sinJurisdiccion)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, true, 2);
    if (noRetener)
        combo.AddItem(QStringLiteral(";NO RETENER"));
    // Both rows carry the same two-blank code, so they could not be told apart by value; asking
    // for both adds neither.
    if (todas && !sinJurisdiccion)
        combo.AddItem(QStringLiteral("  ;Todas las Provincias"));
    else if (sinJurisdiccion && !todas)
        combo.AddItem(QStringLiteral("  ;Sin Jurisdicción"));
    QStringList lista;
    const QString &pais = DatosGenerales.PAIS;
    // Only this blank test trims; the comparisons below are exact, so "B " or an unlisted country
    // leaves the list empty.
    if (pais.trimmed().isEmpty())
        lista = {QStringLiteral("BA;BUENOS AIRES"),
                 QStringLiteral("CA;CATAMARCA"),
                 QStringLiteral("CB;CORDOBA"),
                 QStringLiteral("CF;CAPITAL FEDERAL"),
                 QStringLiteral("CH;CHACO"),
                 QStringLiteral("CO;CORRIENTES"),
                 QStringLiteral("CU;CHUBUT"),
                 QStringLiteral("ER;ENTRE RIOS"),
                 QStringLiteral("FO;FORMOSA"),
                 QStringLiteral("JU;JUJUY"),
                 QStringLiteral("LP;LA PAMPA"),
                 QStringLiteral("LR;LA RIOJA"),
                 QStringLiteral("ME;MENDOZA"),
                 QStringLiteral("MI;MISIONES"),
                 QStringLiteral("NE;NEUQUEN"),
                 QStringLiteral("RN;RIO NEGRO"),
                 QStringLiteral("SC;SANTA CRUZ"),
                 QStringLiteral("SF;SANTA FE"),
                 QStringLiteral("SG;SANTIAGO DEL ESTERO"),
                 QStringLiteral("SJ;SAN JUAN"),
                 QStringLiteral("SL;SAN LUIS"),
                 QStringLiteral("ST;SALTA"),
                 QStringLiteral("TF;TIERRA DEL FUEGO"),
                 QStringLiteral("TU;TUCUMAN")};
    else if (pais == QLatin1String("R"))
        lista = {QStringLiteral("PE;PERU")};
    else if (pais == QLatin1String("B"))
        lista = {QStringLiteral("BO;BOLIVIA")};
    // The literals are ordered by code, not by name: CAPITAL FEDERAL (CF) follows CORDOBA (CB).
    for (const QString &item : lista)
        combo.AddItem(item);
    // With an unlisted country and no special row there is nothing to select.
    if (combo.ListCount() > 0)
        combo.setListIndex(0);
}

} // namespace RutinasDorsel
