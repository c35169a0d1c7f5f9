/*
 * Exports stock vouchers by date range and movement code range. The house type in DatosGenerales
 * steers the window: it selects the codes offered, decides whether a receiving deposit is asked
 * for, and makes the window close itself when it is neither "C" nor "S". Valido checks that the
 * combos have a choice, then Corro packs the fields into a Seleccion and leaves the run to
 * GeneracionMovStock.
 */
#include "FRMGeneracionMovStock.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "GeneracionMovStock.h"
#include "RangoDeCodigos.h"
#include "Sistema.h"
#include "TablasCombos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QTimer>
#include <QVBoxLayout>

namespace Consolidador {

namespace {

const QString kTipoCasaIncompleto =
    QStringLiteral("Datos Generales Incompletos. Entre a Opciones/Datos Generales en el sistema "
                   "de gestión y complete el dato Tipo de Casa.");

bool casaConocida()
{
    // The comparison is exact, so an empty value or a lower-case "c" counts as unknown.
    return DatosGenerales.CentralSucursal == QLatin1String("C") ||
           DatosGenerales.CentralSucursal == QLatin1String("S");
}

// The code of a list item "code;name", empty with none chosen.
QString codigoElegido(const ComboMultiColumna *combo)
{
    // Takes the text before the first semicolon, so "12;Ajuste" gives "12"; an item with no
    // semicolon comes back whole.
    return combo->ListIndex() < 0 ? QString() : combo->List(combo->ListIndex()).section(u';', 0, 0);
}

} // namespace

FRMGeneracionMovStock::FRMGeneracionMovStock(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionMovStock"),
                         QStringLiteral("Generación Movimientos de Stock"), padre),
      COMDesdeCodigo(new ComboMultiColumna), COMHastaCodigo(new ComboMultiColumna),
      COMDeposito(new ComboMultiColumna), TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha)
{
    // Lives until the constructor returns, so it spans the loading of the code and deposit lists.
    const Sistema::RelojDeArena reloj;
    COMDesdeCodigo->setObjectName(QStringLiteral("COMDesdeCodigo"));
    COMHastaCodigo->setObjectName(QStringLiteral("COMHastaCodigo"));
    COMDeposito->setObjectName(QStringLiteral("COMDeposito"));
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));

    // Both combos get the same list, in the same order, so an index means the same code in either.
    const QStringList codigos = GeneracionMovStock::Codigos(DatosGenerales.CentralSucursal);
    for (ComboMultiColumna *combo : {COMDesdeCodigo, COMHastaCodigo})
        for (const QString &codigo : codigos)
            combo->AddItem(codigo);
    // The range starts out covering the whole list: with five codes, Desde takes index 0 and Hasta
    // index 4. With no codes nothing is selected, and Valido then refuses to run.
    if (!codigos.isEmpty()) {
        COMDesdeCodigo->setCurrentIndex(0);
        COMHastaCodigo->setCurrentIndex(int(codigos.size()) - 1);
    }
    // Only a central house picks a deposit. From here on the combo's enabled state is the flag
    // that Valido and Corro read, so disabling it for another reason would drop the deposit from
    // the export.
    if (DatosGenerales.CentralSucursal == QLatin1String("C")) {
        RutinasDorsel::CargoComboTablas(*COMDeposito, QStringLiteral("15"), 2, 15, {});
        // An empty deposit list leaves -1, which Valido reports as a missing choice.
        COMDeposito->setCurrentIndex(COMDeposito->count() > 0 ? 0 : -1);
    } else {
        COMDeposito->setEnabled(false);
    }
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());

    auto *codigosMarco = new QGroupBox(QStringLiteral("Códigos"));
    auto *formulario = new QFormLayout(codigosMarco);
    formulario->addRow(QStringLiteral("Desde Codigo"), COMDesdeCodigo);
    formulario->addRow(QStringLiteral("Hasta Codigo"), COMHastaCodigo);
    formulario->addRow(QStringLiteral("Deposito Receptor"), COMDeposito);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(codigosMarco);
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha));
    disposicion->addWidget(MarcoCondicion());
    Armo();
    for (EditFecha *fecha : {TXTDesdeFecha, TXTHastaFecha})
        PreparoFecha(*fecha);
}

void FRMGeneracionMovStock::showEvent(QShowEvent *evento)
{
    VentanaExportacion::showEvent(evento);
    // The flag is set only when the warning is scheduled, so a later show event does not queue it
    // twice.
    if (m_activada || casaConocida())
        return;
    m_activada = true;
    // Told once the window is up, as it closes itself: a house of no known type exports none.
    QTimer::singleShot(0, this, [this] {
        // The window may have been hidden or closed between the show event and this call. If it
        // was destroyed, the call never comes, because the timer is tied to this object.
        if (!isVisible())
            return;
        Dialogos::MsgBox(kTipoCasaIncompleto, Dialogos::Icono::Critico, windowTitle());
        close();
    });
}

// Stops at the first missing choice, tells the user and moves the focus to the field concerned, so
// one message appears per attempt.
bool FRMGeneracionMovStock::Valido()
{
    if (COMDeposito->isEnabled() && COMDeposito->currentIndex() < 0) {
        Dialogos::MsgBox(QStringLiteral("Falta Seleccionar el Deposito Receptor"),
                         Dialogos::Icono::Critico, windowTitle());
        COMDeposito->setFocus();
        return false;
    }
    // Index -1 means nothing is chosen, as happens when Codigos returned an empty list.
    if (COMDesdeCodigo->currentIndex() < 0 || COMHastaCodigo->currentIndex() < 0) {
        Dialogos::MsgBox(QStringLiteral("Rango de Códigos Erróneo"), Dialogos::Icono::Critico,
                         windowTitle());
        COMDesdeCodigo->setFocus();
        return false;
    }
    return true;
}

PasoExportacion::Fin FRMGeneracionMovStock::Corro(PasoExportacion &paso)
{
    GeneracionMovStock::Seleccion s;
    // Read again at run time, while the code list and the deposit's enabled state date from
    // construction.
    s.tipoCasa = DatosGenerales.CentralSucursal;
    s.desde = TXTDesdeFecha->Valor();
    s.hasta = TXTHastaFecha->Valor();
    s.codigoDesde = codigoElegido(COMDesdeCodigo);
    s.codigoHasta = codigoElegido(COMHastaCodigo);
    // For other houses the deposit keeps the default of Seleccion.
    if (COMDeposito->isEnabled())
        s.deposito = codigoElegido(COMDeposito);
    s.condicion = CondicionElegida();
    GeneracionMovStock movimientos;
    return movimientos.Corro(paso, s);
}

} // namespace Consolidador
