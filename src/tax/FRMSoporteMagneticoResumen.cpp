/*
 * Turns the parallel slots of ParametrosTexto and ParametrosEntero into a table of files with a
 * warning below it. The constructor makes a single pass over the slots, filling rows while it
 * gathers the names with no records and whether there was a remark; from these two it then decides
 * on the fourth column and the warning. The slots must therefore be filled before the window is
 * constructed, and they are emptied when it closes.
 */
#include "FRMSoporteMagneticoResumen.h"

#include "FueraDelLibroIva.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Both the number of files and the distance between the two halves of each slot array: file 3 has
// its name in text slot 3 and its description in text slot 53. The arrays need indexes up to 100.
constexpr int kArchivos = 50;
} // namespace

FRMSoporteMagneticoResumen::FRMSoporteMagneticoResumen(QWidget *parent)
    : QDialog(parent), m_tabla(new QTableWidget(0, 4, this)), m_aviso(new QLabel(this))
{
    setObjectName(QStringLiteral("FRMSoporteMagneticoResumen"));
    setWindowTitle(QStringLiteral("Soporte Magnético Archivos Generados"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_tabla->setHorizontalHeaderLabels({QStringLiteral("Archivo"), QStringLiteral("Descripción"),
                                        QStringLiteral("Registros"),
                                        QStringLiteral("Observaciones")});
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->verticalHeader()->setVisible(false);
    m_tabla->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    m_tabla->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignCenter);
    QStringList vacios;
    bool observados = false;
    for (int n = 1; n <= kArchivos; ++n) {
        const QString nombre = ParametrosTexto[std::size_t(n)].trimmed();
        // An unused slot is skipped without ending the loop, so gaps are allowed. The row comes
        // from rowCount and not from n: names in slots 1 and 4 land in rows 0 and 1.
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
        // An empty text means there is nothing to remark on this file; a single remark is enough
        // to keep the column visible for the whole table.
        const QString observacion =
            FueraDelLibroIva::Observacion(ParametrosEntero[std::size_t(n + kArchivos)]);
        observados = observados || !observacion.isEmpty();
        m_tabla->setItem(fila, 3, new QTableWidgetItem(observacion));
        // The table already owns the item by now, but the pointer stays valid, so the icon can
        // still be set on it.
        if (ParametrosEntero[std::size_t(n)] == 0) {
            vacios << nombre;
            registros->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
        }
    }
    m_tabla->setColumnHidden(3, !observados);
    // Every name and description is read whole: the table is as wide as what its columns hold.
    m_tabla->setWordWrap(false);
    QHeaderView *cabecera = m_tabla->horizontalHeader();
    // The scroll bar is counted even if it is not showing, so its appearance does not hide part of
    // the last column. With a frame of 1, a bar of 15 and columns of 100, 200 and 70 pixels the
    // width is 2 + 15 + 370 = 387.
    int ancho = 2 * m_tabla->frameWidth() + m_tabla->verticalScrollBar()->sizeHint().width();
    for (int columna = 0; columna < m_tabla->columnCount(); ++columna) {
        if (m_tabla->isColumnHidden(columna))
            continue;
        m_tabla->resizeColumnToContents(columna);
        // The wider of content and heading counts, since a short number such as "12" needs less
        // room than its heading "Registros".
        ancho += std::max(m_tabla->columnWidth(columna), cabecera->sectionSizeHint(columna));
    }
    m_tabla->setMinimumWidth(ancho);
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    // A file written without a record is seldom what the user meant to hand in.
    m_aviso->setObjectName(QStringLiteral("LBLAviso"));
    m_aviso->setWordWrap(true);
    QStringList aviso;
    // One empty file is named in the singular; two or more are joined by commas in the plural
    // sentence.
    if (vacios.size() == 1)
        aviso << QStringLiteral("Atención: el archivo ") + vacios.first() +
                     QStringLiteral(" quedó vacío, sin ningún registro.");
    else if (!vacios.isEmpty())
        aviso << QStringLiteral("Atención: los archivos ") + vacios.join(QStringLiteral(", ")) +
                     QStringLiteral(" quedaron vacíos, sin ningún registro.");
    if (observados)
        aviso << FueraDelLibroIva::Remedio();
    m_aviso->setText(aviso.join(u' '));
    auto *icono = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(lado, lado));
    auto *fila = new QHBoxLayout;
    fila->addWidget(icono, 0, Qt::AlignTop);
    fila->addWidget(m_aviso, 1);
    // Icon and text appear together, for an empty file or for a remark alone, and take no room
    // when there is neither.
    icono->setVisible(!aviso.isEmpty());
    m_aviso->setVisible(!aviso.isEmpty());
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_tabla, 1);
    v->addLayout(fila);
    v->addWidget(aceptar, 0, Qt::AlignRight);
    RutinasGenerales::InicializoFormulario(this);
}

// However the window closes, no later caller finds this run's list in the shared slots.
void FRMSoporteMagneticoResumen::done(int resultado)
{
    // The table holds its own copies of the texts, so clearing the slots does not alter what it
    // shows.
    RutinasGenerales::LimpioParametros();
    QDialog::done(resultado);
}
