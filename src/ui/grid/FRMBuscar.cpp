/*
 * Searches the rows of the grid in GrillaDialogo through its model, RecordsetDialogo, and moves
 * the grid to the row found. Choosing a column sets the field, its kind and which editor is shown;
 * ArmoCriterioBusqueda then turns the value typed into a condition with bound values, and busco
 * hands these to the model's BuscoFila. Condition and values stay in members so that the next
 * search can repeat them, which is why its button comes on only after a hit and goes off when the
 * column, value or comparison changes. The constructor reads the past values and the comparison
 * from the user's registry section, and the destructor writes them back.
 */
#include "FRMBuscar.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrilla.h"
#include "Sistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using SentenciaGrilla::Tipo;

namespace {
const QString kBusqueda = QStringLiteral("Búsqueda");
// What the date editor holds when nothing is typed; the search takes it as an empty value, and
// leaving the editor with it gives no message.
const QString kBlanco = QStringLiteral("__/__/____");

// Cells may bring a date, a date with time or text. Of text only the first ten characters count,
// so "2024-03-05 14:30:00" reads as 5 March 2024; anything that is not an ISO date gives an
// invalid QDate, which elijoColumna replaces with today.
QDate fechaDe(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
}
} // namespace

QString FRMBuscar::Seccion()
{
    // Only eight characters of the profile name the section, so profiles that share their first
    // eight share their history. Without a profile the section is plain "Busqueda".
    const QString usuario = PerfilUsuario.left(8).trimmed();
    return usuario.isEmpty() ? QStringLiteral("Busqueda") : usuario + QStringLiteral("\\Busqueda");
}

// The order matters: the comparison is restored before elijoColumna runs, because a column that is
// not text sets it back to the whole field, and the signals are connected last, so that filling
// the controls does not run their handlers.
FRMBuscar::FRMBuscar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_campo(new QComboBox(this)), m_buscar(new QComboBox(this)), m_fecha(new EditFecha(this)),
      m_compara(new QComboBox(this)),
      m_direccion{new QRadioButton(QStringLiteral("Hacia abajo"), this),
                  new QRadioButton(QStringLiteral("Hacia arriba"), this)},
      m_desde(new QCheckBox(QStringLiteral("Desde el primer &registro"), this)),
      m_primero(new QPushButton(QStringLiteral("Buscar &Primero"), this)),
      m_siguiente(new QPushButton(QStringLiteral("Buscar &Siguiente"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMBuscar"));
    setWindowTitle(QStringLiteral("Buscar"));
    m_campo->setObjectName(QStringLiteral("COMCampo"));
    m_buscar->setObjectName(QStringLiteral("COMBuscar"));
    m_buscar->setEditable(true);
    // Pressing Enter adds nothing to the list: ArmoCriterioBusqueda adds the values searched
    // itself, once each and at the end.
    m_buscar->setInsertPolicy(QComboBox::NoInsert);
    m_fecha->setObjectName(QStringLiteral("TXTFecha"));
    m_compara->setObjectName(QStringLiteral("COMCompara"));
    m_direccion[0]->setObjectName(QStringLiteral("COMDireccion0"));
    m_direccion[1]->setObjectName(QStringLiteral("COMDireccion1"));
    m_desde->setObjectName(QStringLiteral("CHKDesde"));
    m_primero->setObjectName(QStringLiteral("CMDFindFirst"));
    m_siguiente->setObjectName(QStringLiteral("CMDFindNext"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    // The box becomes the parent of the widgets put in its layout. The two direction buttons thus
    // share a parent, which is what makes them exclude each other.
    const auto caja = [this](const QString &titulo, QWidget *a, QWidget *b = nullptr) {
        auto *g = new QGroupBox(titulo, this);
        auto *l = new QHBoxLayout(g);
        l->addWidget(a);
        if (b != nullptr)
            l->addWidget(b);
        return g;
    };
    auto *direccion = caja(QStringLiteral("&Dirección"), m_direccion[0], m_direccion[1]);
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(caja(QStringLiteral("&Buscar en el campo"), m_campo));
    // Text and date editors share one box; elijoColumna shows one and hides the other.
    izquierda->addWidget(caja(QStringLiteral("Buscar el &valor"), m_buscar, m_fecha));
    izquierda->addWidget(caja(QStringLiteral("C&omparar contra"), m_compara));
    izquierda->addWidget(direccion);
    izquierda->addWidget(m_desde);
    auto *derecha = new QVBoxLayout;
    for (QPushButton *b : {m_primero, m_siguiente, m_cancelar})
        derecha->addWidget(b);
    derecha->addStretch();
    auto *todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addLayout(derecha);
    // The dialog keeps to the size its layout asks for, so it adjusts by itself when the value
    // editor is swapped.
    todo->setSizeConstraint(QLayout::SetFixedSize);
    m_campo->setMinimumWidth(260);

    RutinasGenerales::UbicoFormularioArriba(this);
    m_compara->addItem(QStringLiteral("Todo el campo"), QStringLiteral("0"));
    m_compara->addItem(QStringLiteral("Las primeras posiciones"), QStringLiteral("1"));
    m_compara->addItem(QStringLiteral("Cualquier parte del campo"), QStringLiteral("2"));
    // What is kept is the item's data ("0", "1" or "2"). A missing or unknown value makes findData
    // answer -1, which becomes index 0, the whole field.
    m_compara->setCurrentIndex(std::max(
        m_compara->findData(Registry::LeoRegistro(Seccion(), QStringLiteral("Compara"))), 0));
    m_direccion[0]->setChecked(true);
    m_desde->setChecked(true);
    m_siguiente->setEnabled(false);

    BrowseGrid *g = GrillaDialogo;
    // The field of the grid's current column, or of column 0 when none is current. It is put in
    // upper case like the data of the items below, since findData tells case apart.
    const QString actual =
        g != nullptr ? g->Columna(std::max(g->ColumnaActual(), 0)).DataField.toUpper() : QString();
    if (g != nullptr)
        for (int c = 0; c < g->CantidadColumnas(); ++c) {
            const ColumnaGrilla col = g->Columna(c);
            if (col.Visible)
                m_campo->addItem(col.Caption.toUpper(), col.DataField.toUpper());
        }
    // A hidden current column is not in the list; the first one listed is taken then.
    m_campo->setCurrentIndex(std::max(m_campo->findData(actual), 0));
    // Called by hand because activated is emitted only for a choice made by the user.
    elijoColumna();
    for (int n = 0; n < kHistoria; ++n) {
        // The keys are two digits with a leading zero, from "00" to "20".
        const QString v =
            Registry::LeoRegistro(Seccion(), QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        if (!v.trimmed().isEmpty())
            m_buscar->addItem(v);
    }
    // Written again although elijoColumna has already set it: the first past value added to an
    // empty list becomes the current item and replaces the text.
    if (g != nullptr && RecordsetDialogo != nullptr && !SentenciaGrilla::EsFecha(m_tipo))
        m_buscar->setEditText(RecordsetDialogo->Valor(std::max(g->FilaActual(), 0), m_dataField)
                                  .toString()
                                  .trimmed());

    // The rest of the signals only tell cambio that the stored condition is out of date. Direction
    // and starting point are not among them, as they are no part of the condition.
    connect(m_campo, &QComboBox::activated, this, &FRMBuscar::elijoColumna);
    connect(m_buscar, &QComboBox::editTextChanged, this, &FRMBuscar::cambio);
    connect(m_compara, &QComboBox::currentIndexChanged, this, &FRMBuscar::cambio);
    connect(m_fecha, &QLineEdit::textChanged, this, &FRMBuscar::cambio);
    connect(m_primero, &QPushButton::clicked, this, [this] {
        if (m_primero->isEnabled())
            FindFirstJET();
    });
    connect(m_siguiente, &QPushButton::clicked, this, [this] {
        if (m_siguiente->isEnabled())
            FindNextJET();
    });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    AlClicDerecho(m_fecha, [this](Qt::KeyboardModifiers) {
        RutinasGenerales::AbroCalendario(this, *m_fecha);
    });
    m_fecha->installEventFilter(this);
    m_buscar->installEventFilter(this);
}

FRMBuscar::~FRMBuscar()
{
    // The newest values are those at the end of the list.
    const int desde = std::max(0, m_buscar->count() - kHistoria);
    // With 25 values desde is 4, so items 4 to 24 go to keys "00" to "20". With 5 values only "00"
    // to "04" are written and the later keys stay as they were.
    for (int i = desde, n = 0; i < m_buscar->count(); ++i, ++n) {
        const QString v = m_buscar->itemText(i).trimmed();
        if (!v.isEmpty())
            Registry::GraboRegistro(Seccion(), QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                                    v);
    }
    Registry::GraboRegistro(Seccion(), QStringLiteral("Compara"),
                            m_compara->currentData().toString());
}

// Runs for each column chosen: sets the field, its kind and the matching editor, and proposes the
// current row's value as the one to search.
void FRMBuscar::elijoColumna()
{
    m_dataField = m_campo->currentData().toString();
    ModeloGrilla *m = RecordsetDialogo;
    // Without a model, or with a field the model lacks, there is nothing to search. cambio makes
    // the same test, so typing a value does not turn the buttons on again.
    if (m == nullptr || !m->TieneCampo(m_dataField)) {
        m_primero->setEnabled(false);
        m_siguiente->setEnabled(false);
        return;
    }
    // Conditions are written with the model's own entry for the field, not with the upper-case key
    // of the list.
    m_campoSentencia = m->Campos()[m->IndiceCampo(m_dataField)];
    m_tipo = m->TipoCampo(m_dataField);
    const int fila = GrillaDialogo != nullptr ? std::max(GrillaDialogo->FilaActual(), 0) : 0;
    const QVariant valor = m->Valor(fila, m_dataField);
    const bool fecha = SentenciaGrilla::EsFecha(m_tipo);
    m_fecha->setVisible(fecha);
    m_buscar->setVisible(!fecha);
    if (fecha) {
        const QDate d = fechaDe(valor);
        // An empty or unreadable date proposes today.
        m_fecha->setValor(d.isValid() ? d : QDate::currentDate());
    } else {
        m_buscar->setEditText(valor.toString().trimmed());
    }
    // LIKE is for text alone; dates and numbers are compared whole, so the choice is fixed at
    // index 0 and locked.
    if (m_tipo != Tipo::Texto)
        m_compara->setCurrentIndex(0);
    m_compara->setEnabled(m_tipo == Tipo::Texto);
    m_primero->setEnabled(true);
    // The stored condition belongs to the previous column, so a first search must come before the
    // next one.
    m_siguiente->setEnabled(false);
}

// The value or the comparison no longer matches m_criterio: only a first search, which builds it
// anew, may follow.
void FRMBuscar::cambio()
{
    if (RecordsetDialogo == nullptr || !RecordsetDialogo->TieneCampo(m_dataField))
        return;
    m_primero->setEnabled(true);
    m_siguiente->setEnabled(false);
}

bool FRMBuscar::haciaArriba() const
{
    return m_direccion[1]->isChecked();
}

// The value typed never enters the text of the condition: it holds a ? for each value, and
// m_valores holds the values in the same order. Both must be set together, as busco passes them on
// as a pair.
bool FRMBuscar::ArmoCriterioBusqueda()
{
    m_siguiente->setEnabled(false);
    m_valores.clear();
    const QString campo = m_campoSentencia;
    if (SentenciaGrilla::EsFecha(m_tipo)) {
        m_mostrado = m_fecha->Texto().trimmed();
    } else {
        m_mostrado = m_buscar->currentText().trimmed();
        bool esta = false;
        // The whole list is looked through so that a value searched twice is kept once. New ones
        // go to the end, where the destructor looks for the newest.
        for (int i = 0; i < m_buscar->count(); ++i)
            esta = esta || m_buscar->itemText(i).trimmed() == m_mostrado;
        if (!esta && !m_mostrado.isEmpty())
            m_buscar->addItem(m_mostrado);
    }
    // An empty value searches for nulls in a column of any kind. It is settled before the value is
    // read as a date or number, and binds nothing.
    if (m_mostrado.isEmpty() || m_mostrado == kBlanco) {
        m_criterio = campo + QStringLiteral(" IS NULL");
        return true;
    }
    const QString compara = m_compara->currentData().toString();
    switch (m_tipo) {
    case Tipo::Fecha:
    case Tipo::FechaHora: {
        const QDate d = m_fecha->Valor();
        if (!d.isValid()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                             windowTitle());
            return false;
        }
        // The whole day, so that a date with a time of day is found by its date.
        m_criterio = QStringLiteral("(") + campo + QStringLiteral(" >= ? AND ") + campo +
                     QStringLiteral(" < ?)");
        // For 5 March the bounds are 5 March, included, and 6 March, excluded: 23:59 of the 5th is
        // found and midnight of the 6th is not.
        m_valores << SentenciaGrilla::ValorFecha(m_tipo, d)
                  << SentenciaGrilla::ValorFecha(m_tipo, d.addDays(1));
        return true;
    }
    case Tipo::Numero: {
        const auto numero = SentenciaGrilla::LeoNumero(m_mostrado);
        if (!numero) {
            Dialogos::MsgBox(QStringLiteral("El valor '") + m_mostrado +
                                 QStringLiteral("' no es un número válido."),
                             Dialogos::Icono::Exclamacion, kBusqueda);
            return false;
        }
        m_criterio = campo + QStringLiteral(" = ?");
        m_valores << *numero;
        return true;
    }
    // Text alone goes on past the switch; the other kinds have returned by then.
    case Tipo::Texto:
        break;
    }
    if (compara == QLatin1String("0")) {
        m_criterio = campo + QStringLiteral(" = ?");
        m_valores << RutinasBaseDatos::ValorTexto(m_mostrado);
    } else {
        // The pattern goes with the dialect's escape clause; the two belong together. Comparison
        // "1" looks for the text at the start of the field, "2" anywhere in it.
        m_criterio = campo + QStringLiteral(" LIKE ?") + QLatin1String(Dialecto::kEscapeLike);
        m_valores << (compara == QLatin1String("1") ? SentenciaGrilla::PatronComienza(m_mostrado)
                                                    : SentenciaGrilla::PatronContiene(m_mostrado));
    }
    return true;
}

// BuscoFila has three outcomes: a row from 0 up is a hit, a negative one means nothing was found,
// and no value at all means the search failed. Callers must have checked that grid and model
// exist.
void FRMBuscar::busco(bool siguiente)
{
    BrowseGrid *g = GrillaDialogo;
    ModeloGrilla *m = RecordsetDialogo;
    // The buttons go off before pending events are let through, so that a click still waiting
    // cannot start a second search inside this one.
    m_cancelar->setEnabled(false);
    m_primero->setEnabled(false);
    m_siguiente->setEnabled(false);
    Sistema::DejoProcesarEventos();
    std::optional<int> fila;
    const bool arriba = haciaArriba();
    if (siguiente) {
        // Starts from wherever the grid is now, so moving it between hits moves the search too.
        // The direction is also read each time and may be changed without a new first search.
        fila = m->BuscoFila(m_criterio, m_valores, g->FilaActual(), arriba, false);
    } else if (ArmoCriterioBusqueda()) {
        // From the first record means from the end that suits the direction: with 50 rows, row 0
        // going down and row 49 going up. Unchecked, the search starts at the current row.
        const int desde =
            m_desde->isChecked() ? (arriba ? m->Cantidad() - 1 : 0) : std::max(g->FilaActual(), 0);
        fila = m->BuscoFila(m_criterio, m_valores, desde, arriba, true);
    } else {
        // The value could not be read and the user has been told; the next search stays off
        // because no condition was built.
        m_cancelar->setEnabled(true);
        m_primero->setEnabled(true);
        return;
    }
    Sistema::DejoProcesarEventos();
    if (fila && *fila >= 0) {
        g->VoyAFila(*fila);
        // Enabled before it gets the focus, since a disabled button cannot take it. The key that
        // pressed the first search can then go on to the next hit.
        m_siguiente->setEnabled(true);
        RutinasGenerales::DoyFoco(m_siguiente);
    } else if (fila) {
        Dialogos::MsgBox(siguiente ? QStringLiteral("No existen más ocurrencias para ") + m_mostrado
                                   : QStringLiteral("No existe el valor buscado ") + m_mostrado,
                         Dialogos::Icono::Exclamacion, kBusqueda);
        // A first search without a hit leaves the grid on its first row; a next one leaves it on
        // the last hit.
        if (!siguiente)
            g->VoyAFila(0);
        m_siguiente->setEnabled(false);
    } else {
        // The database refused the search (it has said why): the user may search again.
        m_siguiente->setEnabled(false);
    }
    m_cancelar->setEnabled(true);
    m_primero->setEnabled(true);
    if (!m_siguiente->isEnabled())
        RutinasGenerales::DoyFoco(m_primero);
}

void FRMBuscar::FindFirstJET()
{
    // busco uses both pointers without testing them, so this check and the one in FindNextJET must
    // stay ahead of it.
    if (GrillaDialogo == nullptr || RecordsetDialogo == nullptr)
        return;
    const Sistema::RelojDeArena reloj;
    busco(false);
}

void FRMBuscar::FindNextJET()
{
    if (GrillaDialogo == nullptr || RecordsetDialogo == nullptr)
        return;
    const Sistema::RelojDeArena reloj;
    busco(true);
}

// Shortcuts of the two editors: a double click on the date searches for today, and F5 in the value
// starts the first search. Both answer true, so the editor never sees the event.
bool FRMBuscar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_fecha && evento->type() == QEvent::MouseButtonDblClick) {
        // Set before the click, so that the search reads today's date and any change of text has
        // already passed through cambio. A click on a disabled button does nothing.
        m_fecha->setValor(QDate::currentDate());
        m_primero->click();
        RutinasGenerales::DoyFoco(m_siguiente);
        return true;
    }
    if (objeto == m_buscar && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_F5 && tecla->modifiers() == Qt::NoModifier) {
            m_primero->click();
            RutinasGenerales::DoyFoco(m_siguiente);
            return true;
        }
    }
    if (objeto == m_fecha && evento->type() == QEvent::FocusOut) {
        // By the time this event arrives Qt already answers the widget that gains the focus, so
        // leaving for the cancel button can be told apart and the user can quit with a date half
        // typed.
        QWidget *destino = QApplication::focusWidget();
        const QString t = m_fecha->Texto().trimmed();
        if (destino != m_cancelar && !t.isEmpty() && t != kBlanco && !m_fecha->Valor().isValid() &&
            isVisible()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                             windowTitle());
            // Brings the user back to correct the date. The event is not consumed: the editor
            // still gets its focus-out.
            m_fecha->setFocus();
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
