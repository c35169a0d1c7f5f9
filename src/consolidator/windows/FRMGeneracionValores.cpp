/*
 * Exports the values whose code and date fall between the limits picked in a window. The
 * constructor creates and fills the controls, stacks them in the panel inherited from
 * VentanaExportacion and then calls Armo. Valido refuses a range with a missing code, and Corro
 * gathers the controls into a GeneracionValores through Exportacion and hands its copies to the
 * step. The controls are the only state, so a run takes what the screen shows at that moment.
 */
#include "FRMGeneracionValores.h"

#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "GeneracionValores.h"
#include "RangoDeCodigos.h"
#include "TablasCombos.h"

#include <QVBoxLayout>

namespace Consolidador {

FRMGeneracionValores::FRMGeneracionValores(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionValores"),
                         QStringLiteral("Generación de Valores"), padre),
      COMDesdeCodigo(new ComboMultiColumna), COMHastaCodigo(new ComboMultiColumna),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha)
{
    COMDesdeCodigo->setObjectName(QStringLiteral("COMDesdeCodigo"));
    COMHastaCodigo->setObjectName(QStringLiteral("COMHastaCodigo"));
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    // Both dates start at today, so an untouched window covers a single day.
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    for (ComboMultiColumna *combo : {COMDesdeCodigo, COMHastaCodigo}) {
        combo->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
        RutinasDorsel::CargoComboTablas(*combo, QStringLiteral("34"), 2, 15, {});
    }
    // The upper code starts at the last row loaded: with 5 rows, index 4. An empty list gives -1.
    COMHastaCodigo->setListIndex(COMHastaCodigo->ListCount() - 1);
    Rotulos({QStringLiteral("Código"), QStringLiteral("Número"), QStringLiteral("Fecha")});
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(
        MarcoDesdeHasta(QStringLiteral("Código de Valor"), COMDesdeCodigo, COMHastaCodigo));
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha));
    Armo();
    PreparoFecha(*TXTDesdeFecha);
    // A "Hasta" left empty bounds nothing.
    PreparoFecha(*TXTHastaFecha, true);
}

GeneracionValores FRMGeneracionValores::Exportacion() const
{
    GeneracionValores valores;
    valores.desde = COMDesdeCodigo->Valor();
    valores.hasta = COMHastaCodigo->Valor();
    valores.desdeFecha = TXTDesdeFecha->Valor();
    valores.hastaFecha = TXTHastaFecha->Valor();
    return valores;
}

// Asks only that both ends hold a code. The dates are not looked at here, since an empty upper
// date is a legitimate choice.
bool FRMGeneracionValores::Valido()
{
    if (!COMDesdeCodigo->Valor().isEmpty() && !COMHastaCodigo->Valor().isEmpty())
        return true;
    Dialogos::MsgBox(QStringLiteral("Rango de Codigos Erroneo"), Dialogos::Icono::Critico,
                     windowTitle());
    return false;
}

PasoExportacion::Fin FRMGeneracionValores::Corro(PasoExportacion &paso)
{
    return paso.Corro(GeneracionValores::Tablas(), QStringLiteral("VALOR"), Exportacion().Copias());
}

} // namespace Consolidador
