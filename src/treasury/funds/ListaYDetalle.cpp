/*
 * Moves a window with a list tab and a details tab between browsing, typing a header and typing
 * lines, by enabling and disabling the controls it is handed. The window owns the mode text; the
 * header panel's enabled state serves as a second piece of state, telling a header still being
 * typed from one already taken.
 */
#include "ListaYDetalle.h"

#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace ListaYDetalle {

void Nombro(QTabWidget &tabs, QLabel &informa)
{
    tabs.setObjectName(QStringLiteral("TABDatos"));
    informa.setObjectName(QStringLiteral("LBLInforma"));
    QFont negrita = informa.font();
    negrita.setBold(true);
    informa.setFont(negrita);
}

void PreparoGrillas(std::initializer_list<EstadoGrilla *> estados)
{
    for (EstadoGrilla *e : estados) {
        ConfiguracionGrilla::CargoConfiguracionGrilla(*e->grilla, e->nombre);
        e->grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
        e->grilla->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

void AbroCabecera(const Controles &c)
{
    c.cabeza->setEnabled(true);
    c.lineas->setEnabled(false);
    c.acepta->setEnabled(false);
    c.cancela->setEnabled(false);
}

void AbroLineas(const Controles &c)
{
    c.tabs->setTabEnabled(0, false);
    c.cabeza->setEnabled(false);
    c.lineas->setEnabled(true);
    c.acepta->setEnabled(true);
    c.cancela->setEnabled(true);
}

void VuelvoALista(const Controles &c, QString &modo)
{
    // The header panel closes before the tab changes, so a CambioPestania run for that change
    // finds it closed and does not read the list again.
    c.cabeza->setEnabled(false);
    c.lineas->setEnabled(false);
    c.tabs->setTabEnabled(0, true);
    c.tabs->setCurrentIndex(0);
    c.informa->clear();
    modo.clear();
}

void CambioPestania(const Controles &c, int pestania, QString &modo, EstadoGrilla &lista)
{
    if (pestania == 0) {
        // Mode "N" alone is not enough: once AbroLineas has closed the header panel, the header is
        // no longer half-typed and the list is not reread.
        if (modo == QLatin1String("N") && c.cabeza->isEnabled()) {
            RutinasGrilla::RefrescoGrilla(lista);
            c.cabeza->setEnabled(false);
        }
        c.informa->clear();
        modo.clear();
    } else if (pestania == 1 && modo.isEmpty()) {
        c.cabeza->setEnabled(false);
        c.lineas->setEnabled(false);
    }
}

} // namespace ListaYDetalle
