/*
 * Drives a manual reconciliation through two grids side by side, book entries on the left and
 * statement entries on the right. The window has two phases, switched by estado: choosing a book
 * entry, then marking statement entries until Confirmo or CancelaSeleccion goes back to the first.
 * The grids show text copies made by CargaGrillas, while m_manual works on the shared arrays
 * themselves. Row and array position are the same number, so the copies must be reloaded whenever
 * the arrays are closed up.
 */
#include "FRMConcManual.h"

#include "ConfiguracionGrilla.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionImportes.h"
#include "RutinasPemrinConciliacion.h"
#include "TablasCombos.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using RutinasPemrin::RenglonesExtracto;
using RutinasPemrin::RenglonesMovimientos;

// Follows the five data columns, 0 to 4. CargaGrillas puts the mark sixth in its list for the same
// reason, so the two have to change together.
constexpr int kColumnaMarca = 5;

QPixmap luz(bool encendida)
{
    QPixmap p(16, 16);
    // A new QPixmap has undefined contents; without this fill the corners around the circle could
    // show anything.
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(encendida ? QColor(0, 200, 0) : QColor(90, 90, 90));
    pintor.setPen(Qt::black);
    pintor.drawEllipse(1, 1, 14, 14);
    return p;
}

void columnas(GrillaArreglo &g, bool conMarca)
{
    const char *const titulos[] = {"Fecha", "Cód.", "Número", "DH", "Importe"};
    int i = 0;
    for (const char *t : titulos) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(t);
        // The grid is bound to an array and not to a query, so a column is named by its number as
        // text.
        c.DataField = QString::number(i);
        // Tests the number before it is raised, so the fifth column, the amount, is the one
        // aligned right and widened.
        if (i++ == 4) {
            c.Alignment = Qt::AlignRight;
            c.Width = 1800;
        }
        g.AgregoColumna(c);
    }
    if (conMarca) {
        ColumnaGrilla c;
        c.DataField = QString::number(kColumnaMarca);
        c.Width = 300;
        g.AgregoColumna(c);
    }
    // Nothing is typed into either grid; the mark column changes only through code.
    g.setSoloLectura(true);
    g.Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    g.Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
}

QString fechaVista(const QString &aaaammdd)
{
    // Turns "20240315" into "15/03/2024" by position, without checking that it is a date; an empty
    // text gives "//".
    return aaaammdd.mid(6, 2) + u'/' + aaaammdd.mid(4, 2) + u'/' + aaaammdd.left(4);
}

} // namespace

FRMConcManual::FRMConcManual(QWidget *padre, int decimales, const QDate &fecha,
                             const QString &cuenta)
    : QDialog(padre), m_manual(decimales, fecha, cuenta), m_decimales(decimales),
      m_movimientos(new GrillaArreglo(this)), m_extracto(new GrillaArreglo(this)),
      m_objetivo(new QLabel(QStringLiteral("0,00"), this)),
      m_total(new QLabel(QStringLiteral("0,00"), this)), m_luzMovimientos(new QLabel(this)),
      m_luzExtracto(new QLabel(this)), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_exAcep(new QPushButton(QStringLiteral("Ac&eptar"), this)),
      m_exCanc(new QPushButton(QStringLiteral("Ca&ncelar"), this))
{
    setObjectName(QStringLiteral("FRMConcManual"));
    setWindowTitle(QStringLiteral("Conciliación Manual"));
    m_movimientos->setObjectName(QStringLiteral("Table1"));
    m_extracto->setObjectName(QStringLiteral("Table2"));
    m_objetivo->setObjectName(QStringLiteral("LBLObjetivo"));
    m_total->setObjectName(QStringLiteral("LBLTotal"));
    m_luzMovimientos->setObjectName(QStringLiteral("PICLuz0"));
    m_luzExtracto->setObjectName(QStringLiteral("PICLuz1"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancel->setObjectName(QStringLiteral("CMDCancel"));
    m_exAcep->setObjectName(QStringLiteral("CMDExAcep"));
    m_exCanc->setObjectName(QStringLiteral("CMDExCanc"));
    // Enter chooses an entry in one grid and moves the focus in the other, so no button may claim
    // it as the dialog's default.
    for (QPushButton *b : {m_aceptar, m_cancel, m_exAcep, m_exCanc})
        b->setAutoDefault(false);
    for (QLabel *l : {m_objetivo, m_total})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columnas(*m_movimientos, false);
    columnas(*m_extracto, true);

    // Builds one half of the window: light and title, grid, key help, then the amount with its two
    // buttons. Title and help are read as Latin-1, so they must stay plain ASCII; an accented
    // letter in a UTF-8 source would come out garbled.
    const auto lado = [this](const char *titulo, const char *ayuda, QLabel *luzLado,
                             GrillaArreglo *grilla, QLabel *monto, QPushButton *si,
                             QPushButton *no) {
        auto *v = new QVBoxLayout;
        auto *cabeza = new QHBoxLayout;
        cabeza->addWidget(luzLado);
        cabeza->addWidget(new QLabel(QString::fromLatin1(titulo), this), 1);
        v->addLayout(cabeza);
        v->addWidget(grilla, 1);
        v->addWidget(new QLabel(QString::fromLatin1(ayuda), this));
        auto *pie = new QHBoxLayout;
        pie->addWidget(monto, 1);
        pie->addWidget(si);
        pie->addWidget(no);
        v->addLayout(pie);
        return v;
    };
    auto *todo = new QHBoxLayout(this);
    todo->addLayout(lado("M O V I M I E N T O S",
                         "F3-Concilia si encuentra Igual en Extracto      F5-Aceptar",
                         m_luzMovimientos, m_movimientos, m_objetivo, m_aceptar, m_cancel));
    todo->addLayout(lado("E X T R A C T O",
                         "F3-Busca en el Extacto Igual Importe      F5-Doble Click", m_luzExtracto,
                         m_extracto, m_total, m_exAcep, m_exCanc));
    resize(1000, 560);

    RutinasGenerales::InicializoFormulario(this);
    // Loaded once the columns exist, and under a different name for each grid so that their
    // settings do not mix.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_movimientos,
                                                  QStringLiteral("CONCILIACION MANUAL 1"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_extracto,
                                                  QStringLiteral("CONCILIACION MANUAL 2"));
    // Bound once, by address, to arrays that live as long as the dialog. CargaGrillas refills
    // these same arrays and only asks for a repaint.
    m_movimientos->Enlazo(&m_lineasMovimientos);
    m_extracto->Enlazo(&m_lineasExtracto);
    for (GrillaArreglo *g : {m_movimientos, m_extracto})
        g->Vista()->installEventFilter(this);
    connect(m_movimientos->Vista(), &QTableView::doubleClicked, this, [this] { Elijo(); });
    connect(m_extracto->Vista(), &QTableView::doubleClicked, this, [this] { Marco(); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMConcManual::Elijo);
    // Leaving the window frees both work arrays, so the entries still unsettled are gone from
    // memory. The base class's reject is called by name because this class's own reject clicks
    // this very button and would come back here.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        RenglonesExtracto.Libero();
        RenglonesMovimientos.Libero();
        RespuestaConsulta.clear();
        QDialog::reject();
    });
    connect(m_exAcep, &QPushButton::clicked, this, &FRMConcManual::Confirmo);
    connect(m_exCanc, &QPushButton::clicked, this, &FRMConcManual::CancelaSeleccion);
    CargaGrillas();
    estado(true);
    // Called by hand for the row the window opens on, since the row may have been set before the
    // signal was connected.
    cambioMovimiento();
}

QString FRMConcManual::importe(double valor, int ancho, bool forzar) const
{
    // The result is fitted to a width, which is why the callers trim it before showing it.
    return RutinasImpresion::FormateoImporte(qint16(m_decimales), valor, qint16(ancho), 0, forzar);
}

void FRMConcManual::CargaGrillas()
{
    // Sized to the exact count, so that row i stays entry i for Igual, Elijo and Marco.
    m_lineasMovimientos.Redimensiono(RenglonesMovimientos.Cantidad, 5);
    for (qint16 i = 0; i < RenglonesMovimientos.Cantidad; ++i) {
        const auto &r = RenglonesMovimientos[i];
        const QStringList textos{fechaVista(r.Fecha), r.Codigo, r.Numero, r.DH,
                                 importe(r.Importe, 16, false).trimmed()};
        for (int c = 0; c < textos.size(); ++c)
            m_lineasMovimientos(i, c) = textos.at(c);
    }
    m_lineasExtracto.Redimensiono(RenglonesExtracto.Cantidad, 6);
    for (qint16 i = 0; i < RenglonesExtracto.Cantidad; ++i) {
        const auto &r = RenglonesExtracto[i];
        const QStringList textos{fechaVista(r.Fecha),
                                 r.Codigo,
                                 r.Numero,
                                 r.DH,
                                 importe(r.Importe, 16, false).trimmed(),
                                 r.Marca};
        for (int c = 0; c < textos.size(); ++c)
            m_lineasExtracto(i, c) = textos.at(c);
    }
    m_movimientos->Refresco();
    m_extracto->Refresco();
    // This runs again after each confirmation, and UniqueConnection prevents a second connection
    // that would search twice per row change. It works with a member function but not with a
    // lambda.
    if (QItemSelectionModel *s = m_movimientos->Vista()->selectionModel())
        connect(s, &QItemSelectionModel::currentRowChanged, this, &FRMConcManual::cambioMovimiento,
                Qt::UniqueConnection);
}

// The two halves are never enabled together: the side in use has its grid, buttons and green light
// on, the other is disabled and grey. That keeps the chosen book entry from changing while
// statement entries are being marked.
void FRMConcManual::estado(bool eligiendo)
{
    m_movimientos->setEnabled(eligiendo);
    m_extracto->setEnabled(!eligiendo);
    m_aceptar->setEnabled(eligiendo);
    m_cancel->setEnabled(eligiendo);
    m_exAcep->setEnabled(!eligiendo);
    m_exCanc->setEnabled(!eligiendo);
    m_luzMovimientos->setPixmap(luz(eligiendo));
    m_luzExtracto->setPixmap(luz(!eligiendo));
}

void FRMConcManual::cambioMovimiento()
{
    const int igual = m_manual.Igual(m_movimientos->FilaActual());
    // Needed because row 0 is selected both for a match in the first row and for no match at all;
    // F3 relies on this flag to tell them apart.
    m_igual = igual >= 0;
    m_extracto->setFilaActual(m_igual ? igual : 0);
}

void FRMConcManual::Elijo()
{
    const int fila = m_movimientos->FilaActual();
    // m_manual.Elijo stands last in the condition because it changes state: it is reached only
    // with a row that exists and is not empty.
    if (fila < 0 || fila >= m_lineasMovimientos.Filas() || m_lineasMovimientos.Vacia(fila) ||
        !m_manual.Elijo(fila))
        return;
    m_objetivo->setText(importe(m_manual.Objetivo(), 21, true).trimmed());
    estado(false);
    // Has to follow estado(false), as a disabled widget cannot take the focus.
    m_extracto->Vista()->setFocus();
}

void FRMConcManual::Marco()
{
    const int fila = m_extracto->FilaActual();
    if (fila < 0 || fila >= m_lineasExtracto.Filas() || m_lineasExtracto.Vacia(fila) ||
        !m_manual.Marco(fila))
        return;
    // Only the mark is copied back, since it is the one field of the entry that Marco changes.
    m_lineasExtracto(fila, kColumnaMarca) = RenglonesExtracto[qint16(fila)].Marca;
    m_extracto->Refresco();
    // Set again after the refresh, so a further F5 acts on the same entry and undoes the mark.
    m_extracto->setFilaActual(fila);
    m_total->setText(importe(m_manual.Total(), 21, true).trimmed());
}

void FRMConcManual::Confirmo()
{
    // Taken before the confirmation, which removes the entry and closes up the rows. If row 4 of
    // five was settled, four rows remain and min(4, 3) selects the new last one; otherwise the
    // entry that moved up into the place is selected.
    const int fila = m_movimientos->FilaActual();
    // A refusal, be it a total off the target or a failed write, leaves the window in the marking
    // phase with its marks.
    if (!m_manual.Confirmo())
        return;
    CargaGrillas();
    m_movimientos->setFilaActual(std::min(fila, m_lineasMovimientos.Filas() - 1));
    CancelaSeleccion();
}

void FRMConcManual::CancelaSeleccion()
{
    // After a confirmation this repeats what m_manual has already done, without effect; for the
    // button it is what ends the choice.
    m_manual.Cancelo();
    for (int f = 0; f < m_lineasExtracto.Filas(); ++f)
        m_lineasExtracto(f, kColumnaMarca) = QStringLiteral(" ");
    m_extracto->Refresco();
    m_igual = false;
    m_objetivo->clear();
    m_total->clear();
    estado(true);
    // Works only after estado(true), which enables this button again.
    m_cancel->setFocus();
}

void FRMConcManual::buscoIgual()
{
    const int elegido = m_manual.Elegido();
    // Searches for the chosen entry, not for the current row, and starts from the top each time,
    // so pressing F3 again lands on the same match.
    const int igual = m_manual.Igual(elegido);
    if (igual < 0) {
        Dialogos::MsgBox(QStringLiteral("No se encontró ningún renglón con igual Importe."),
                         Dialogos::Icono::Informacion, QStringLiteral("Búsqueda"));
        return;
    }
    m_extracto->setFilaActual(igual);
}

// Reached by Escape and by closing the window. While entries are being marked it only moves the
// focus to the button that drops the choice, so the window cannot close halfway through.
void FRMConcManual::reject()
{
    if (Eligiendo())
        m_cancel->click();
    else
        m_exCanc->setFocus();
}

bool FRMConcManual::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<const QKeyEvent *>(evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (objeto == m_movimientos->Vista()) {
        if (enter || tecla == Qt::Key_F5) {
            Elijo();
            return true;
        }
        if (tecla == Qt::Key_F3) {
            // Repeated here because CancelaSeleccion resets m_igual, and after a confirmation the
            // current row may not have been searched since.
            cambioMovimiento();
            if (m_igual) {
                // The whole cycle in one key: the entry is chosen, its match marked and the pair
                // confirmed. Elijo must come first, as Marco refuses a mark while nothing is
                // chosen. If Confirmo is refused, choice and mark stay for the user to retry or
                // cancel.
                const int igual = m_manual.Igual(m_movimientos->FilaActual());
                Elijo();
                m_extracto->setFilaActual(igual);
                Marco();
                Confirmo();
            }
            return true;
        }
    } else if (objeto == m_extracto->Vista()) {
        if (tecla == Qt::Key_F5) {
            Marco();
            return true;
        }
        // Enter does not mark here; it goes to the accept button, and F5 or a double click does
        // the marking.
        if (enter) {
            m_exAcep->setFocus();
            return true;
        }
        // Stopped here so that the dialog does not take Escape as a request to close.
        if (tecla == Qt::Key_Escape) {
            m_exCanc->setFocus();
            return true;
        }
        if (tecla == Qt::Key_F3) {
            buscoIgual();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
