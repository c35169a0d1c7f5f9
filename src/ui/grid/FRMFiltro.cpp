/*
 * Builds the filter expression of one grid column from a pair of dates, numbers or texts and puts
 * it in the grid's filter bar. The dialog takes its grid, rows and column number from shared
 * globals, shows the pair of fields that suits the field's type and fills it from the current row.
 * Accepting validates the input, composes either a single value or two parts joined by " | ", and
 * passes it to GrillaDialogo. ParametrosTexto[0] is the answer to the caller: cleared on opening,
 * set to "F" by the filter-now button and cleared again if a date is rejected.
 */
#include "FRMFiltro.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "FormatoFecha.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrilla.h"
#include "Sistema.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using SentenciaGrilla::Tipo;

namespace {

// The constructor and the destructor both build the registry section here, so the value saved is
// the one read next time. A profile "ADMINISTRADOR" gives "Filtrar\ADMINIST".
QString seccion()
{
    return QStringLiteral("Filtrar\\") + PerfilUsuario.left(8).trimmed();
}

// Text of a date field whose mask has nothing typed in it; it counts as blank, not as an invalid
// date.
const QString kBlancoFiltro = QStringLiteral("__/__/____");
constexpr int kLargoMaximo = 50;

// A number as the filter bar reads it: the workstation's decimal mark, no thousands marks.
QString textoNumero(double valor)
{
    // Ten fixed decimals avoid exponent notation, and the spare zeros are then removed: 1250.5
    // passes through "1250.5000000000" to "1250.5", and 100 stops at "100." and ends as "100". The
    // point is replaced last, because the trimming looks for it; with a decimal comma the first
    // becomes "1250,5".
    QString t = QString::number(valor, 'f', 10);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t.replace(QLatin1Char('.'), RutinasGenerales::MarcasRegionales().decimal);
}

} // namespace

// All six input fields are created whatever the column, and the type decides later which two are
// shown. The order of the second half matters: comparison restored, signal connected, type found,
// fields filled, then the comparison forced to whole field for types that are not text.
FRMFiltro::FRMFiltro(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_compara(new QComboBox(this)), m_etiquetas{new QLabel(QStringLiteral("&Desde"), this),
                                                  new QLabel(QStringLiteral("&Hasta"), this)},
      m_desdeF(new EditFecha(this)), m_hastaF(new EditFecha(this)), m_desdeN(new EditNumero(this)),
      m_hastaN(new EditNumero(this)), m_desdeT(new EditTexto(this)), m_hastaT(new EditTexto(this)),
      m_filtrar(new QPushButton(QStringLiteral("&Filtrar Ahora"), this)),
      m_anular(new QPushButton(QStringLiteral("A&nular Filtro"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMFiltro"));
    m_compara->setObjectName(QStringLiteral("COMCompara"));
    m_desdeF->setObjectName(QStringLiteral("TXTDesdeF"));
    m_hastaF->setObjectName(QStringLiteral("TXTHastaF"));
    m_desdeN->setObjectName(QStringLiteral("TXTDesdeN"));
    m_hastaN->setObjectName(QStringLiteral("TXTHastaN"));
    m_desdeT->setObjectName(QStringLiteral("TXTDesdeT"));
    m_hastaT->setObjectName(QStringLiteral("TXTHastaT"));
    m_filtrar->setObjectName(QStringLiteral("CMDFiltrar"));
    m_anular->setObjectName(QStringLiteral("CMDAnular"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *comparaEtiqueta = new QLabel(QStringLiteral("F&iltrar Contra"), this);
    comparaEtiqueta->setObjectName(QStringLiteral("LBLCompara"));
    comparaEtiqueta->setBuddy(m_compara);

    auto *campos = new QGridLayout;
    campos->addWidget(comparaEtiqueta, 0, 0);
    campos->addWidget(m_compara, 0, 1);
    campos->addWidget(m_etiquetas[0], 1, 0);
    campos->addWidget(m_etiquetas[1], 2, 0);
    // The three lower-bound fields share one cell and the three upper-bound fields another. Since
    // hidden widgets take no room in the layout, the fixed-size dialog adjusts to the visible
    // pair.
    for (QWidget *w : {static_cast<QWidget *>(m_desdeF), static_cast<QWidget *>(m_desdeN),
                       static_cast<QWidget *>(m_desdeT)})
        campos->addWidget(w, 1, 1);
    for (QWidget *w : {static_cast<QWidget *>(m_hastaF), static_cast<QWidget *>(m_hastaN),
                       static_cast<QWidget *>(m_hastaT)})
        campos->addWidget(w, 2, 1);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {m_filtrar, m_anular, m_aceptar, m_cancelar})
        botones->addWidget(b);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget *w : {static_cast<QWidget *>(m_desdeF), static_cast<QWidget *>(m_hastaF),
                       static_cast<QWidget *>(m_desdeN), static_cast<QWidget *>(m_hastaN),
                       static_cast<QWidget *>(m_desdeT), static_cast<QWidget *>(m_hastaT)})
        w->hide();

    RutinasGenerales::UbicoFormularioArriba(this);
    // Today stays as the proposal when the current row has no date.
    m_desdeF->setValor(QDate::currentDate());
    m_hastaF->setValor(QDate::currentDate());

    BrowseGrid *g = GrillaDialogo;
    ModeloGrilla *m = RecordsetDialogo;
    m_columna = RutinasGenerales::ParametrosEntero[0];
    const ColumnaGrilla columna = g != nullptr ? g->Columna(m_columna) : ColumnaGrilla{};
    setWindowTitle(QStringLiteral("Filtrado por ") + columna.Caption);

    m_compara->addItem(QStringLiteral("Todo el campo"), QStringLiteral("0"));
    m_compara->addItem(QStringLiteral("Las primeras posiciones"), QStringLiteral("1"));
    m_compara->addItem(QStringLiteral("Cualquier parte del campo"), QStringLiteral("2"));
    // findData gives -1 when nothing usable was stored, and the maximum turns that into the first
    // entry, the whole field.
    const int recordada =
        m_compara->findData(Registry::LeoRegistro(seccion(), QStringLiteral("Compara")));
    m_compara->setCurrentIndex(std::max(recordada, 0));
    // Called by hand because the signal is not connected yet, and a restored index of 0 would not
    // emit it anyway.
    cambioComparacion();
    connect(m_compara, &QComboBox::currentIndexChanged, this, &FRMFiltro::cambioComparacion);

    // Without a field to filter on, both accepting buttons are disabled and the text fields are
    // shown empty; clearing the filter and cancelling remain available.
    const bool hayCampo = m != nullptr && m->TieneCampo(columna.DataField);
    if (!hayCampo) {
        m_aceptar->setEnabled(false);
        m_filtrar->setEnabled(false);
    }
    m_tipo = hayCampo ? m->TipoCampo(columna.DataField) : Tipo::Texto;
    // With no current row the index is negative, and the first row supplies the starting value.
    const QVariant actual =
        hayCampo ? m->Valor(std::max(g->FilaActual(), 0), columna.DataField) : QVariant();
    switch (m_tipo) {
    case Tipo::Fecha:
    case Tipo::FechaHora:
        if (!actual.isNull() && actual.isValid()) {
            const QDateTime dt = ModeloGrilla::FechaDelValor(actual);
            m_desdeF->setValor(dt.date());
            // A value with a time of day needs the next day as upper bound, since a date alone
            // stands for midnight: 5 March 14:30 proposes 5 to 6 March, while 5 March 00:00
            // proposes the 5th twice.
            m_hastaF->setValor(dt.time() != QTime(0, 0) ? dt.date().addDays(1) : dt.date());
        }
        m_desdeF->show();
        m_hastaF->show();
        m_etiquetas[0]->setBuddy(m_desdeF);
        m_etiquetas[1]->setBuddy(m_hastaF);
        break;
    case Tipo::Texto: {
        // As long as the field holds, within the fifty characters the fields take.
        const int largo = hayCampo ? m->LargoCampo(columna.DataField) : 0;
        for (EditTexto *t : {m_desdeT, m_hastaT})
            t->setMaxLength(largo >= 1 && largo <= kLargoMaximo ? largo : kLargoMaximo);
        // Multi-line values give just their first line, because the field holds a single one:
        // "Calle 5\r\nPiso 2" proposes "Calle 5".
        const QString primera = actual.toString().section(QStringLiteral("\r\n"), 0, 0).trimmed();
        m_desdeT->setText(primera);
        m_hastaT->setText(primera);
        m_desdeT->show();
        m_hastaT->show();
        m_etiquetas[0]->setBuddy(m_desdeT);
        m_etiquetas[1]->setBuddy(m_hastaT);
        break;
    }
    case Tipo::Numero:
        // Integer values are edited without decimals. A null value converts to 0 in both fields.
        if (actual.typeId() == QMetaType::Int || actual.typeId() == QMetaType::LongLong) {
            m_desdeN->setFmtDecDigits(0);
            m_hastaN->setFmtDecDigits(0);
        }
        m_desdeN->setValor(actual.toDouble());
        m_hastaN->setValor(actual.toDouble());
        m_desdeN->show();
        m_hastaN->show();
        m_etiquetas[0]->setBuddy(m_desdeN);
        m_etiquetas[1]->setBuddy(m_hastaN);
        break;
    }
    if (m_tipo != Tipo::Texto) {
        // This relies on the connection made above: if "2" was restored, the upper field is
        // disabled at this point, and the change to index 0 runs cambioComparacion, which enables
        // it again for the range.
        m_compara->setCurrentIndex(0);
        m_compara->setEnabled(false);
        comparaEtiqueta->setEnabled(false);
    }
    // Drops whatever an earlier dialog left behind, so that an "F" found by the caller comes from
    // this one.
    RutinasGenerales::ParametrosTexto[0].clear();

    for (EditFecha *f : {m_desdeF, m_hastaF}) {
        f->installEventFilter(this);
        AlClicDerecho(
            f, [this, f](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalendario(this, *f); });
    }
    // The lower number field is left out because eventFilter has no action for it; the upper one
    // copies from it.
    for (QWidget *w : {static_cast<QWidget *>(m_desdeT), static_cast<QWidget *>(m_hastaT),
                       static_cast<QWidget *>(m_hastaN)})
        w->installEventFilter(this);
    connect(m_filtrar, &QPushButton::clicked, this, [this] {
        // The mark goes in before acepto, which erases it if a date is rejected.
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("F");
        acepto();
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMFiltro::acepto);
    // Empties the column's filter text at once and then rejects, so the caller gets the same
    // dialog result as for a cancel although the grid has changed.
    connect(m_anular, &QPushButton::clicked, this, [this] {
        if (GrillaDialogo != nullptr)
            GrillaDialogo->setFilterText(m_columna, {});
        reject();
    });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Saves on every way out, cancelling included. The combo box is still alive at this point, since
// the child widgets are deleted later by the base class destructor.
FRMFiltro::~FRMFiltro()
{
    Registry::GraboRegistro(seccion(), QStringLiteral("Compara"), comparacion());
}

QString FRMFiltro::comparacion() const
{
    return m_compara->currentData().toString();
}

// A range makes sense just for the whole field. For the other two comparisons the lower field
// becomes the single value to look for, and the upper ones are disabled.
void FRMFiltro::cambioComparacion()
{
    const bool todo = comparacion() == QLatin1String("0");
    m_etiquetas[0]->setText(todo ? QStringLiteral("&Desde") : QStringLiteral("Filtrar el &valor"));
    m_etiquetas[1]->setEnabled(todo);
    for (QWidget *w : {static_cast<QWidget *>(m_hastaF), static_cast<QWidget *>(m_hastaN),
                       static_cast<QWidget *>(m_hastaT)})
        w->setEnabled(todo);
}

// Makes a range out of a prefix by padding it with "z" up to the field's maximum length: "AB" with
// a maximum of 5 gives "ABzzz", so AB to ABzzz spans the texts that begin with AB. A double click
// on the lower field also filters at once; on the upper one it just moves the focus on.
void FRMFiltro::lleno(bool filtrarAhora)
{
    const int largo = m_desdeT->maxLength();
    m_hastaT->setText(QString(m_desdeT->text() + QString(largo, QLatin1Char('z'))).left(largo));
    if (filtrarAhora)
        m_filtrar->click();
    else
        RutinasGenerales::PasoSiguienteControl(this);
}

// Equal bounds are reduced to one value and different ones are joined with " | ". The dialog
// closes after the text is handed over; a date problem returns earlier and leaves it open with the
// focus on the field at fault.
void FRMFiltro::acepto()
{
    QString texto;
    switch (m_tipo) {
    case Tipo::Fecha:
    case Tipo::FechaHora: {
        for (EditFecha *f : {m_desdeF, m_hastaF}) {
            const QString t = f->Texto().trimmed();
            // Blank and invalid are told apart for the message. Both erase the "F", otherwise a
            // later plain Aceptar would still ask the caller to filter at once.
            if (t.isEmpty() || t == kBlancoFiltro) {
                Dialogos::MsgBox(f == m_desdeF ? QStringLiteral("Falta ingresar la fecha desde.")
                                               : QStringLiteral("Falta ingresar la fecha hasta."),
                                 Dialogos::Icono::Informacion, windowTitle());
                f->setFocus();
                RutinasGenerales::ParametrosTexto[0].clear();
                return;
            }
            if (!f->Valor().isValid()) {
                Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                                 windowTitle());
                f->setFocus();
                RutinasGenerales::ParametrosTexto[0].clear();
                return;
            }
        }
        const QString desde = FormatoFecha::Texto(m_desdeF->Valor());
        const QString hasta = FormatoFecha::Texto(m_hastaF->Valor());
        texto = desde != hasta ? desde + QStringLiteral(" | ") + hasta : desde;
        break;
    }
    case Tipo::Numero: {
        const QString desde = textoNumero(m_desdeN->Valor());
        const QString hasta = textoNumero(m_hastaN->Valor());
        // The numbers are compared as values, not as text: 10 and 20.5 give "10 | 20,5" with a
        // decimal comma, and 10 twice gives "10".
        texto =
            m_desdeN->Valor() != m_hastaN->Valor() ? desde + QStringLiteral(" | ") + hasta : desde;
        break;
    }
    case Tipo::Texto: {
        const QString desde = m_desdeT->text().trimmed();
        const QString hasta = m_hastaT->text().trimmed();
        const QString c = comparacion();
        // For a partial comparison the second part is not a bound but a marker saying how to
        // compare, and the upper field is ignored.
        if (c == QLatin1String("0"))
            texto = desde != hasta ? desde + QStringLiteral(" | ") + hasta : desde;
        else
            texto = desde + QStringLiteral(" | ") +
                    (c == QLatin1String("1") ? SentenciaGrilla::kComienzaCon
                                             : SentenciaGrilla::kContiene);
        break;
    }
    }
    if (GrillaDialogo != nullptr)
        GrillaDialogo->setFilterText(m_columna, texto);
    accept();
}

bool FRMFiltro::eventFilter(QObject *objeto, QEvent *evento)
{
    // Returning true consumes the double click, so the editor does not also select the word under
    // the mouse.
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == m_desdeF || objeto == m_hastaF) {
            static_cast<EditFecha *>(objeto)->setValor(QDate::currentDate());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        if (objeto == m_desdeT || objeto == m_hastaT) {
            lleno(objeto == m_desdeT);
            return true;
        }
        if (objeto == m_hastaN) {
            m_hastaN->setValor(m_desdeN->Valor());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
    }
    // An invalid date brings the focus back unless the user is heading for Cancelar or Anular,
    // which must stay reachable with a bad date, or the dialog is no longer visible. A blank date
    // may be left, and acepto asks for it later. The event still goes on to the field.
    if (evento->type() == QEvent::FocusOut && (objeto == m_desdeF || objeto == m_hastaF)) {
        auto *f = static_cast<EditFecha *>(objeto);
        QWidget *destino = QApplication::focusWidget();
        const QString t = f->Texto().trimmed();
        if (destino != m_cancelar && destino != m_anular && !t.isEmpty() && t != kBlancoFiltro &&
            !f->Valor().isValid() && isVisible()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                             windowTitle());
            f->setFocus();
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
