/*
 * Holds the set-up and checks shared by windows that produce an accounting entry, reaching their
 * controls by name through a Campos::Tabla. Some functions prepare the controls: formats, proposed
 * number, dates and widths. ControloAsiento then checks what was entered and, through Enfoco,
 * stops at the first field at fault. No state is kept here, so the calling window's table must
 * contain the field names used.
 */
#include "CamposAsiento.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasPemrinAsientos.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"

#include <utility>

namespace CamposAsiento {

void CargoFormatos(ComboMultiColumna &combo)
{
    // The semicolon splits each item into the text the user sees and the digit used as its value;
    // only the first column is visible.
    combo.ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    combo.setColumnasVisibles(1);
    for (const char *v : {"Versión 3.0 de Contabilidad;3", "Versión 5.0 de Contabilidad;5",
                          "Versión 6.0/7.0 de Contabilidad;6"})
        combo.AddItem(QString::fromUtf8(v));
    combo.setValor(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00113")).left(1));
    // If the stored character is not 3, 5 or 6, nothing gets selected and the third item, version
    // 6, is taken.
    if (combo.ListIndex() < 0)
        combo.setListIndex(2);
}

void ProponoNumero(EditTexto &campo, const QDate &fecha, const QString &prefijo)
{
    // Keeps the last characters when the number is too long: with room for 6, "00123456" becomes
    // "123456".
    campo.setText(RutinasPemrin::ProximoNumeroAsiento(fecha, prefijo).right(campo.maxLength()));
}

bool Enfoco(const Campos::Tabla &campos, const char *nombre)
{
    // The constant false lets a check set the focus and report failure in one return statement.
    RutinasGenerales::DoyFoco(campos.Control(QLatin1String(nombre)));
    return false;
}

bool ControloAsiento(QWidget &ventana, const Campos::Tabla &campos, bool nombreArchivo)
{
    // The number may stay blank only when CHKRenumera is ticked.
    if (campos.Valor(QStringLiteral("TXTNumeroAsiento")).toString().trimmed().isEmpty() &&
        !campos.Valor(QStringLiteral("CHKRenumera")).toBool())
        return Enfoco(campos, "TXTNumeroAsiento");
    const QString archivo = campos.Valor(QStringLiteral("TXTArchivo")).toString().trimmed();
    // With nombreArchivo false any text that is not blank will do; its form as a file name is not
    // examined.
    if (archivo.isEmpty() || (nombreArchivo && !RutinasGenerales::ControloNombreArchivo(archivo)))
        return Enfoco(campos, "TXTArchivo");
    if (!campos.Control<EditFecha>(QStringLiteral("TXTFechaAsiento"))->Valor().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         ventana.windowTitle());
        return Enfoco(campos, "TXTFechaAsiento");
    }
    return true;
}

void MuestroEnteros(Campos::Tabla &campos)
{
    for (const auto &[nombre, largo] : {std::pair{"TXTTextoAsiento", 50}, {"TXTArchivo", 64}}) {
        QWidget *campo = campos.Control(QLatin1String(nombre));
        // Room for that many letters x in the field's own font plus 12 pixels: at 7 pixels a
        // letter, 50 characters give 362.
        campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QString(largo, u'x')) + 12);
    }
}

void PreparoFechas(QWidget &ventana, const Campos::Tabla &campos, const QWidget *cancelar,
                   const PeriodoArea &periodo)
{
    const std::pair<const char *, QDate PeriodoArea::*> periodos[] = {
        {"TXTDesdeFecha", &PeriodoArea::AsientoDesde},
        {"TXTHastaFecha", &PeriodoArea::AsientoHasta}};
    for (const auto &[nombre, dato] : periodos) {
        auto *f = campos.Control<EditFecha>(QLatin1String(nombre));
        f->setValor(periodo.*dato);
        // The function handed over reads periodo again at each call and holds it by reference, so
        // the PeriodoArea must outlive the window. dato is copied because the local array ends
        // with this function.
        RutinasGenerales::PreparoFecha(ventana, *f, cancelar, Dialogos::Icono::Exclamacion,
                                       [&periodo, dato = dato] { return periodo.*dato; });
    }
    auto *fechaAsiento = campos.Control<EditFecha>(QStringLiteral("TXTFechaAsiento"));
    // The entry date starts as today and, unlike the two above, gets no function to supply a
    // period date.
    fechaAsiento->setValor(QDate::currentDate());
    RutinasGenerales::PreparoFecha(ventana, *fechaAsiento, cancelar, Dialogos::Icono::Exclamacion);
}

std::vector<Campos::Campo> CamposRenglones(const QString &codigo, const QString &numero)
{
    // The three fields share one frame and hold 2, 4 and 8 characters; the caller supplies
    // captions for the first and the last, and the middle one has none.
    const QString &marco = kMarcoRenglones;
    return {
        {.nombre = QStringLiteral("TXTCodigoRng"), .etiqueta = codigo, .largo = 2, .marco = marco},
        {.nombre = QStringLiteral("TXTSucRng"),
         .largo = 4,
         .alLado = true,
         .marco = marco,
         .enCelda = true},
        {.nombre = QStringLiteral("TXTNumeroRng"),
         .etiqueta = numero,
         .largo = 8,
         .alLado = true,
         .marco = marco}};
}

} // namespace CamposAsiento
