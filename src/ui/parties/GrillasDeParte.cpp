/*
 * Sets up the e-mail and jurisdiction grids over two arrays that the window owns, and later clears
 * or changes those arrays. Preparo runs first: it loads the jurisdictions, adds the columns and
 * makes the connections that raise the change flags. The arrays hold the data and the grids only
 * show them, so code that writes an array directly also has to refresh the grid and, for
 * jurisdictions, total again.
 */
#include "GrillasDeParte.h"

#include "ArregloLineas.h"
#include "GrillaArreglo.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselPercepcionesGrilla.h"
#include "RutinasDorselTotales.h"

#include <QAbstractItemDelegate>
#include <QTableView>

#include <tuple>
#include <utility>

namespace GrillasDeParte {

// The connections keep references to the grids, arrays and flags, so these must live as long as
// `contexto`, whose destruction ends the connections. Calling it twice would add the columns and
// connections again.
void Preparo(QObject &contexto, const QString &tipo, GrillaArreglo &grillaMails,
             ArregloLineas &mails, bool &mailsEditados, GrillaArreglo &grillaProvincias,
             ArregloLineas &provincias, bool &provinciasEditadas, std::function<QString()> email)
{
    for (const auto &[campo, titulo] : {std::pair{"0", "Tipo de Mail"}, std::pair{"1", "E-Mail"}})
        grillaMails.AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromLatin1(titulo)});
    grillaMails.Enlazo(&mails);
    RutinasDorsel::PreparoGrillaMails(tipo, mails, grillaMails);
    RutinasDorsel::CargoMatrizProvincias(provincias);
    grillaProvincias.Enlazo(&provincias);
    for (const auto &[campo, titulo, formato] :
         {std::tuple{"0", "", ""}, std::tuple{"1", "Jurisdicción", ""},
          std::tuple{"2", "Alícuota", "0.00"}, std::tuple{"3", "Coeficiente", "##0.0000"},
          std::tuple{"4", "Situación", ""}})
        grillaProvincias.AgregoColumna({.DataField = QString::fromLatin1(campo),
                                        .Caption = QString::fromUtf8(titulo),
                                        .NumberFormat = QString::fromLatin1(formato)});
    // The 4 is the "Situación" column added just above, so this has to follow the loop.
    RutinasDorsel::CargoSituacionesIIBB(grillaProvincias, 4);
    // commitData comes from the delegate when an editor hands over its value, so filling the array
    // from code does not raise the flag. A delegate set on the view later would not be heard.
    QObject::connect(grillaMails.Vista()->itemDelegate(), &QAbstractItemDelegate::commitData,
                     &contexto, [&mailsEditados] { mailsEditados = true; });
    QObject::connect(
        grillaMails.Vista(), &QTableView::doubleClicked, &contexto,
        [&grillaMails, &mails, &mailsEditados, email = std::move(email)](const QModelIndex &i) {
            if (i.column() != 1 || !grillaMails.isEnabled())
                return;
            // This writes to the array without passing through the delegate, so the flag and the
            // refresh are seen to by hand. An empty e-mail field empties the address.
            mails(i.row(), 1) = email().trimmed();
            mailsEditados = true;
            grillaMails.Refresco();
        });
    // The view connected itself to this signal when it got the delegate, so it has already passed
    // the edited value to the model when the totals are worked out.
    QObject::connect(grillaProvincias.Vista()->itemDelegate(), &QAbstractItemDelegate::commitData,
                     &contexto, [&grillaProvincias, &provincias, &provinciasEditadas] {
                         provinciasEditadas = true;
                         RutinasDorsel::TotalizoProvincias(grillaProvincias, provincias);
                     });
}

// The rows and their remaining column stay, since the jurisdictions are loaded only once, in
// Preparo.
void VacioJurisdicciones(ArregloLineas &provincias)
{
    for (int f = 0; f < provincias.Filas(); ++f)
        for (int c : {RutinasDorsel::kProvMarca, RutinasDorsel::kProvAlicuota,
                      RutinasDorsel::kProvCoeficiente, RutinasDorsel::kProvSituacion})
            provincias(f, c).clear();
}

// Leaves both change flags alone, as nothing here goes through a delegate; the caller decides what
// they should say.
void Vacio(GrillaArreglo &grillaMails, ArregloLineas &mails, GrillaArreglo &grillaProvincias,
           ArregloLineas &provincias)
{
    VacioJurisdicciones(provincias);
    grillaProvincias.Refresco();
    RutinasDorsel::TotalizoProvincias(grillaProvincias, provincias);
    mails.Redimensiono(6, 2);
    grillaMails.Refresco();
}

// `actual` must be a valid index, for its row is used directly on the array. A mark of blanks
// counts as off: " " becomes "1", and "1" becomes empty. The change flag is not touched here.
void CambioMarca(GrillaArreglo &grillaProvincias, ArregloLineas &provincias,
                 const QModelIndex &actual)
{
    QString &marca = provincias(actual.row(), RutinasDorsel::kProvMarca);
    marca = marca.trimmed().isEmpty() ? QStringLiteral("1") : QString();
    grillaProvincias.Refresco();
    // Puts the cursor back on the same cell after the refresh, so that the key can be pressed
    // again there.
    grillaProvincias.Vista()->setCurrentIndex(actual);
    RutinasDorsel::TotalizoProvincias(grillaProvincias, provincias);
}

} // namespace GrillasDeParte
