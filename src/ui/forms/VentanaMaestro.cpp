/*
 * Builds the two-tab frame of a master window in two steps: the constructor creates and names the
 * tabs, the grid and the buttons, and a derived window then calls Dispongo once to lay them out.
 */
#include "VentanaMaestro.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "TablaDeCampos.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

VentanaMaestro::VentanaMaestro(const QString &nombre, const QString &titulo, QWidget *padre)
    : QWidget(padre), TabDatos(new QTabWidget), m_tabla(new BrowseGrid),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    TabDatos->setObjectName(QStringLiteral("TabDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
}

// Defined here because unique_ptr needs Campos::Tabla complete to delete it, and the header only
// declares it.
VentanaMaestro::~VentanaMaestro() = default;

void VentanaMaestro::Dispongo(const QString &titulo, const std::function<QWidget *()> &propiedades)
{
    TabDatos->addTab(m_tabla, titulo);
    TabDatos->addTab(propiedades(), QStringLiteral("&Propiedades"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TabDatos, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
}
