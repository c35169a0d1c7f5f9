#include "FRMSoporteMagneticoResumen.h"

#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kArchivos = 50;
} // namespace

FRMSoporteMagneticoResumen::FRMSoporteMagneticoResumen(QWidget *parent)
    : QDialog(parent), m_tabla(new QTableWidget(0, 3, this))
{
    setObjectName(QStringLiteral("FRMSoporteMagneticoResumen"));
    setWindowTitle(QStringLiteral("Soporte Magnético Archivos Generados"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_tabla->setHorizontalHeaderLabels(
        {QStringLiteral("Archivo"), QStringLiteral("Descripción"), QStringLiteral("Registros")});
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->verticalHeader()->setVisible(false);
    m_tabla->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    m_tabla->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignCenter);
    for (int n = 1; n <= kArchivos; ++n) {
        const QString nombre = ParametrosTexto[std::size_t(n)].trimmed();
        if (nombre.isEmpty())
            continue;
        const int fila = m_tabla->rowCount();
        m_tabla->insertRow(fila);
        m_tabla->setItem(fila, 0, new QTableWidgetItem(nombre));
        m_tabla->setItem(
            fila, 1, new QTableWidgetItem(ParametrosTexto[std::size_t(n + kArchivos)].trimmed()));
        auto *registros = new QTableWidgetItem(QString::number(ParametrosEntero[std::size_t(n)]));
        registros->setTextAlignment(Qt::AlignCenter);
        m_tabla->setItem(fila, 2, registros);
    }
    // Every name and description is read whole: the table is as wide as what its columns hold.
    m_tabla->setWordWrap(false);
    QHeaderView *cabecera = m_tabla->horizontalHeader();
    int ancho = 2 * m_tabla->frameWidth() + m_tabla->verticalScrollBar()->sizeHint().width();
    for (int columna = 0; columna < m_tabla->columnCount(); ++columna) {
        m_tabla->resizeColumnToContents(columna);
        ancho += std::max(m_tabla->columnWidth(columna), cabecera->sectionSizeHint(columna));
    }
    m_tabla->setMinimumWidth(ancho);
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_tabla, 1);
    v->addWidget(aceptar, 0, Qt::AlignRight);
    RutinasGenerales::InicializoFormulario(this);
}

// However the window closes, no later caller finds this run's list in the shared slots.
void FRMSoporteMagneticoResumen::done(int resultado)
{
    RutinasGenerales::LimpioParametros();
    QDialog::done(resultado);
}
