/*
 * Exports prices of the lists the user ticks, narrowed by article range, date range and two
 * list-type boxes. The constructor builds the fields and then fills the lists from the management
 * database, so ConexionGestion must be usable before the window is created. Valido demands at
 * least one tick, and Corro recovers each list's code from its item text to build a single copy.
 */
#include "FRMGeneracionPrecios.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "Precios.h"
#include "RangoDeCodigos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace Consolidador {

FRMGeneracionPrecios::FRMGeneracionPrecios(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionPrecios"),
                         QStringLiteral("Generación de Precios"), padre),
      List1(new QListWidget), TXTCampo{new QLineEdit, new QLineEdit}, TXTDesdeFecha(new EditFecha),
      TXTHastaFecha(new EditFecha), CHKArticulo(new QCheckBox(QStringLiteral("Listas Articulos"))),
      CHKArticuloCliente(new QCheckBox(QStringLiteral("Listas Articulos/Clientes")))
{
    List1->setObjectName(QStringLiteral("List1"));
    TXTCampo[0]->setObjectName(QStringLiteral("TXTCampo_0"));
    TXTCampo[1]->setObjectName(QStringLiteral("TXTCampo_1"));
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    CHKArticulo->setObjectName(QStringLiteral("CHKArticulo"));
    CHKArticuloCliente->setObjectName(QStringLiteral("CHKArticuloCliente"));
    // Both kinds of list start ticked, so the untouched window asks for both.
    CHKArticulo->setChecked(true);
    CHKArticuloCliente->setChecked(true);
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    auto *clases = new QHBoxLayout;
    clases->addWidget(CHKArticulo);
    clases->addWidget(CHKArticuloCliente);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(List1, 1);
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Artículos"), TXTCampo[0], TXTCampo[1]));
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha));
    disposicion->addLayout(clases);
    Armo();
    PreparoRangoConConsulta(this, TXTCampo[0], TXTCampo[1], BotonCancelar(), QStringLiteral("A"));
    for (EditFecha *fecha : {TXTDesdeFecha, TXTHastaFecha})
        PreparoFecha(*fecha);
    CargoListas();
}

void FRMGeneracionPrecios::CargoListas()
{
    Recordset rst;
    // The bounds compare as text: a key such as SI20105 falls between them because it sorts before
    // SI202.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT * FROM TABLAS WHERE CLAVE>='SI201' AND CLAVE<='SI202' ORDER BY CLAVE"),
        ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor, *ConexionGestion);
    for (; !rst.Eof(); rst.MoveNext()) {
        // The text is the two characters after the fifth, a space and at most 15 characters of the
        // name: key SI20105 with FUNCION "MAYORISTA" shows "05 MAYORISTA". Corro reads the code
        // back from the first two characters, so this layout must not change alone. Passing List1
        // adds the item and makes the list its owner.
        auto *item =
            new QListWidgetItem(rst.Texto(QStringLiteral("CLAVE")).mid(5, 2) + QLatin1Char(' ') +
                                    rst.Texto(QStringLiteral("FUNCION")).left(15).trimmed(),
                                List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the check box only once a check state has been set, so this line is needed even
        // though the box starts empty.
        item->setCheckState(Qt::Unchecked);
    }
    ConexionGestion->CloseRecordset(rst);
    // Only highlights the first row; the highlight is not a tick, and Valido and Corro look at
    // ticks alone.
    List1->setCurrentRow(0);
}

bool FRMGeneracionPrecios::Valido()
{
    // One tick is enough, so the search stops at the first; an empty list falls through to the
    // message.
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked)
            return true;
    Dialogos::MsgBox(QStringLiteral("No se ha seleccionado Ninguna Lista"),
                     Dialogos::Icono::Critico, windowTitle());
    List1->setFocus();
    return false;
}

PasoExportacion::Fin FRMGeneracionPrecios::Corro(PasoExportacion &paso)
{
    GeneracionPrecios precios;
    // Codes are gathered in display order, which is the CLAVE order of the query: ticking "05
    // MAYORISTA" and "07 MINORISTA" gives 05, then 07.
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked)
            precios.listas << List1->item(i)->text().left(2);
    precios.desde = TXTCampo[0]->text();
    precios.hasta = TXTCampo[1]->text();
    precios.desdeFecha = TXTDesdeFecha->Valor();
    precios.hastaFecha = TXTHastaFecha->Valor();
    precios.listasArticulos = CHKArticulo->isChecked();
    precios.listasArticulosClientes = CHKArticuloCliente->isChecked();
    // All the ticked lists travel in one copy, hence the list of a single element.
    return paso.Corro(GeneracionPrecios::Tablas(), QStringLiteral("LISTAS"), {precios.Copia()});
}

} // namespace Consolidador
