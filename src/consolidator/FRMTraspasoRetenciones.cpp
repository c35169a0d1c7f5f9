/*
 * Builds the withholdings import window and runs the import for the type picked in its combo. The
 * constructor loads the types, selects the first row and lays out Panel before Armo. On a run,
 * TipoElegido turns the selected row into a code, Corro stores it in a new import object, and
 * CorroListando receives the step and its listing.
 */
#include "FRMTraspasoRetenciones.h"

#include "ComboMultiColumna.h"
#include "Retenciones.h"
#include "RutinasDorselRetenciones.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

FRMActualizacionRetenciones::FRMActualizacionRetenciones(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionRetenciones"),
                                QStringLiteral("Actualización de Retenciones"), padre),
      OPTTipo(new ComboMultiColumna)
{
    OPTTipo->setObjectName(QStringLiteral("OPTTipo"));
    RutinasDorsel::CargoComboTiposRetencion(*OPTTipo, true);
    // The window opens on the first row, which TipoElegido reads as no particular type.
    OPTTipo->setCurrentIndex(0);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Retención"));
    (new QVBoxLayout(tipo))->addWidget(OPTTipo);
    // The group gets its owner when Panel's layout takes it in below.
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKLista);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(tipo);
    disposicion->addWidget(opciones);
    Armo();
}

QString FRMActualizacionRetenciones::TipoElegido() const
{
    const int elegido = OPTTipo->ListIndex();
    // The index test comes first, so List is asked only for rows after the first. Their text is
    // cut at the first semicolon: "12;Texto" yields "12".
    return elegido <= 0 ? QString() : OPTTipo->List(elegido).section(u';', 0, 0);
}

PasoImportacion::Fin FRMActualizacionRetenciones::Corro(PasoImportacion &paso)
{
    Retenciones::Actualizacion retenciones;
    // The type is read once, at the start of the run; a later change in the combo does not reach
    // this object.
    retenciones.Tipo = TipoElegido();
    Novedades novedades;
    novedades.que = QStringLiteral("Retenciones");
    novedades.cabecera = Retenciones::Actualizacion::Cabecera();
    novedades.columnas = {QStringLiteral("Tipo Retencion"), QStringLiteral("Proveedor"),
                          QStringLiteral("Fecha"), QStringLiteral("Comprobante"),
                          QStringLiteral("Observaciones")};
    novedades.linea = &Retenciones::Actualizacion::LineaNovedad;
    // Captured by reference, so the totals are those reached when the listing asks for them.
    novedades.totales = [&retenciones] { return retenciones.Totales(); };
    novedades.celdaTotales = 5;
    return CorroListando(paso, retenciones.Paso(), novedades);
}

} // namespace Consolidador
