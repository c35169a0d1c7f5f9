/*
 * Assembles grid columns, tab pages and period rows, and runs the two filter popups. The widgets
 * and layouts are created without a parent and pass to Qt's ownership as they are placed: a period
 * row goes into a page, and the page into the window that asked for it. The popups are rebuilt
 * from the filter at each opening and change it only after a choice, so the filter itself is the
 * only state kept between openings.
 */
#include "PestanasCliente.h"

#include "BrowseGrid.h"
#include "EditFecha.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace PestanasCliente {

// Columns are appended in the order given, so calling this twice on one grid adds to what is
// there. Field names are read as Latin-1 and captions as UTF-8, which the accented captions need.
void Columnas(BrowseGrid &grilla,
              std::initializer_list<std::pair<const char *, const char *>> columnas)
{
    for (const auto &[campo, titulo] : columnas) {
        const QString nombre = QString::fromLatin1(campo);
        // Only these two fields get the mask, four characters, a dash and eight more; the rest are
        // shown without a format.
        const bool numero = nombre == QLatin1String("CABEZA") || nombre == QLatin1String("NROREAL");
        grilla.AgregoColumna(
            {.DataField = nombre,
             .Caption = QString::fromUtf8(titulo),
             .NumberFormat = numero ? QStringLiteral("&&&&-&&&&&&&&") : QString()});
    }
}

// The caption in `importeLocal` must be UTF-8 text, as it goes through Columnas with the others.
// None of these fields is CABEZA or NROREAL, so no column here takes the voucher mask.
void ColumnasValores(BrowseGrid &grilla, const char *importeLocal)
{
    Columnas(grilla, {{"CODVALOR", "C.V."},
                      {"SUCVALOR", "Sucursal"},
                      {"NROVALOR", "Número"},
                      {"FECHA", "Emisión"},
                      {"CODIGO", "Cód."},
                      {"CASA", "Sucursal"},
                      {"NUMERO", "Comprobante"},
                      {"RNG", "Rng."},
                      {"TALON", "Talón"},
                      {"BANCO", "Banco"},
                      {"CLEARING", "Clearing"},
                      {"FVTO", "Vencimiento"},
                      {"CANTCUOTAS", "Cuotas"},
                      {"IMPLOCAL", importeLocal},
                      {"IMPEXTR", "Importe M.Ext."},
                      {"CDE", "CDE"},
                      {"CDT", "CDT"},
                      {"MONEDA", "Moneda"},
                      {"FECDEN", "F.Dep./Ent."},
                      {"CTAORIGEN", "Cta.Orig."},
                      {"ORIGEN", "Origen"},
                      {"CTADESTINO", "Cta.Dest."},
                      {"DESTINO", "Destino"},
                      {"CODRECH", "Rech."},
                      {"AUTORIZ", "Autoriz."},
                      {"NUMTARJ", "Nro.Tarjeta"}});
}

// The page is returned without a parent: the caller must place it in a tab or container, or delete
// it. The layouts and the grid become part of it, and the stretch of 1 gives the grid the spare
// height. `grilla` is not optional, unlike the two rows.
QWidget *Pagina(QLayout *arriba, BrowseGrid *grilla, QLayout *abajo)
{
    auto *pagina = new QWidget;
    auto *todo = new QVBoxLayout(pagina);
    if (arriba)
        todo->addLayout(arriba);
    todo->addWidget(grilla, 1);
    if (abajo)
        todo->addLayout(abajo);
    return pagina;
}

// Overwrites both pointers in `fechas` with new fields, which is how the caller reaches them
// later; the first is the start of the period and the second its end. With "Cta" as `nombre` they
// are named "Cta_0" and "Cta_1". The widgets get a parent only when the row is installed in one,
// as Pagina does.
QHBoxLayout *Fechas(EditFecha *(&fechas)[2], const char *nombre, QPushButton *boton)
{
    auto *fila = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        fechas[i] = new EditFecha;
        fechas[i]->setObjectName(QLatin1String(nombre) + QLatin1Char('_') + QString::number(i));
        fila->addWidget(new QLabel(i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta")));
        fila->addWidget(fechas[i]);
    }
    fila->addWidget(boton);
    fila->addStretch();
    return fila;
}

bool MenuCuenta(ConsultaClientes::FiltroCuenta &filtro)
{
    QMenu menu;
    // The order here must match the captions below, and the position is also the number handed to
    // ElijoFiltroCuenta. "Saldo > 0" is position 2, marked from filtro.mayor; moving one entry
    // alone would mark or apply the wrong condition.
    const bool banderas[] = {filtro.todos, filtro.menor, filtro.mayor, filtro.igual,
                             filtro.distinto};
    int i = 0;
    for (const char *texto : {"Todos", "Saldo < 0", "Saldo > 0", "Saldo = 0", "Saldo <> 0"}) {
        QAction *a = menu.addAction(QString::fromLatin1(texto));
        a->setCheckable(true);
        a->setChecked(banderas[i]);
        a->setData(i++);
    }
    // Waits until the popup closes and gives null when it is dismissed, in which case the filter
    // stays untouched.
    QAction *elegida = menu.exec(QCursor::pos());
    if (elegida == nullptr)
        return false;
    ConsultaClientes::ElijoFiltroCuenta(filtro, elegida->data().toInt());
    return true;
}

bool MenuValores(ConsultaClientes::FiltroValores &f)
{
    QMenu menu;
    const auto item = [&menu](const QString &texto, bool marcado) {
        QAction *a = menu.addAction(texto);
        a->setCheckable(true);
        a->setChecked(marcado);
        return a;
    };
    QAction *cheques = item(QStringLiteral("Cheques"), f.cheques);
    QAction *documentos = item(QStringLiteral("Documentos"), f.documentos);
    QAction *tarjetas = item(QStringLiteral("Tarjetas"), f.tarjetas);
    menu.addSeparator();
    // Two entries show one flag from opposite sides, so exactly one of them is marked.
    QAction *emision = item(QStringLiteral("Por Fecha &Emision"), !f.porVencimiento);
    QAction *vencimiento = item(QStringLiteral("Por Fecha &Vencimiento"), f.porVencimiento);
    menu.addSeparator();
    QAction *cartera = item(QStringLiteral("En Cartera"), f.enCartera);
    QAction *elegida = menu.exec(QCursor::pos());
    if (elegida == nullptr)
        return false;
    // One entry is applied per opening. The kinds and "En Cartera" are flipped, but the date basis
    // is assigned from the entry chosen, so picking the one already marked leaves it as it was and
    // still returns true.
    if (elegida == cheques)
        f.cheques = !f.cheques;
    else if (elegida == documentos)
        f.documentos = !f.documentos;
    else if (elegida == tarjetas)
        f.tarjetas = !f.tarjetas;
    else if (elegida == emision || elegida == vencimiento)
        f.porVencimiento = elegida == vencimiento;
    else if (elegida == cartera)
        f.enCartera = !f.enCartera;
    return true;
}

} // namespace PestanasCliente
