/*
 * Supplies the frame, grid and key handling that concrete pick dialogs build on. Armo lays out the
 * window, Columnas describes the grid, and Abro attaches m_estado to it and starts the key filter.
 * The buttons' clicks are not connected here, so a derived class has to do that.
 */
#include "DialogoDeGrilla.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "Grilla.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The buttons have no parent until Armo places them in the dialog's layout, which makes the dialog
// their owner.
DialogoDeGrilla::DialogoDeGrilla(QWidget *padre)
    : QDialog(padre), Table1(new BrowseGrid(this)),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
}

DialogoDeGrilla::~DialogoDeGrilla() = default;

void DialogoDeGrilla::Armo(const QString &nombre, QWidget &opciones)
{
    setObjectName(nombre);
    setSizeGripEnabled(true);
    Table1->setObjectName(QStringLiteral("Table1"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);
    auto *pie = new QHBoxLayout;
    pie->addWidget(&opciones);
    pie->addStretch();
    pie->addWidget(CMDAceptar);
    pie->addWidget(CMDCancelar);
    // A widget takes only one top-level layout, so Armo is meant to be called once per dialog.
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Table1, 1);
    todo->addLayout(pie);
    resize(820, 440);
}

void DialogoDeGrilla::Columnas(std::span<const DisenoColumna> columnas,
                               const std::function<void(ColumnaGrilla &)> &ajuste)
{
    for (const DisenoColumna &d : columnas) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(d.caption);
        c.DataField = QString::fromLatin1(d.campo);
        c.NumberFormat = QString::fromLatin1(d.formato);
        c.Width = 1400;
        // Called after the defaults are set, so it can override any of them, the width included.
        if (ajuste)
            ajuste(c);
        Table1->AgregoColumna(c);
    }
    Table1->setFilterBar(true);
    Table1->setVistaAgrupada(true);
}

void DialogoDeGrilla::Abro(bool abro)
{
    m_estado.grilla = Table1;
    m_estado.conexion = ConexionGestionData.get();
    if (abro && m_estado.conexion != nullptr)
        RutinasGrilla::AbroGrilla(*this, m_estado);
    // Done even without a connection, when the grid simply stays without rows.
    RutinasGrilla::ConectoGrilla(*this, m_estado);
    Table1->Vista()->installEventFilter(this);
}

bool DialogoDeGrilla::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Table1->Vista() && evento->type() == QEvent::KeyPress) {
        const auto &tecla = *static_cast<QKeyEvent *>(evento);
        // Return is the main key and Enter the keypad's. Returning true keeps the key from the
        // grid, and click() does nothing while the button is disabled.
        if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
            CMDAceptar->click();
            return true;
        }
        if (TeclaDeGrilla(tecla))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
