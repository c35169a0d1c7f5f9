/*
 * Runs a two-tab window of code equivalences, one tab for each direction, over one list shared by
 * both. The current tab index picks the set of controls and, through sentido(), the direction used
 * to read, save and build keys. CargoLista fills m_filas and the list in the same order, so a list
 * row is an index into m_filas. muestroFila copies that row to the fields, while acepto and
 * elimino work from the fields, not from the selected row, and pass on the rows last listed.
 */
#include "FRMCodigosOtrosSist.h"

#include "Bloqueos.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ListasTablas.h"
#include "PerfilUsuario.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasCombos.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace CodigosOtrosSistemas;

// The signals are connected last: adding the first tab and filling the list for the first time
// would otherwise run the handlers on a half-built window.
FRMCodigosOtrosSist::FRMCodigosOtrosSist(QWidget *parent)
    : QDialog(parent), ListasTablas::Controles(this, QStringLiteral("SSIndexTab1"))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMCodigosOtrosSist"));
    setWindowTitle(QStringLiteral("Códigos Otros Sistemas"));
    const QStringList titulos = {QStringLiteral("De Brenfold a Otros Sistemas"),
                                 QStringLiteral("De Otros Sistemas a Brenfold")};
    for (int i = 0; i < 2; ++i) {
        // m_tabs is already in use here, before Armo runs, so the Controles base has to create it
        // in its constructor.
        auto *pagina = new QWidget(m_tabs);
        auto *campos = new QFormLayout(pagina);
        m_codigo[i] = new ComboMultiColumna(pagina);
        // Both pages use the same object names, so a search by name cannot tell them apart; the
        // accessors take the tab index instead.
        m_codigo[i]->setObjectName(QStringLiteral("COMCodigo"));
        m_otro[i] = new EditTexto(pagina);
        m_otro[i]->setObjectName(QStringLiteral("TXTCodigoOtroSist"));
        m_otro[i]->setMaxLength(10);
        m_descripcion[i] = new EditTexto(pagina);
        m_descripcion[i]->setObjectName(QStringLiteral("TXTDescripcion"));
        m_descripcion[i]->setMaxLength(20);
        campos->addRow(QStringLiteral("Código Brenfold"), m_codigo[i]);
        campos->addRow(QStringLiteral("Código Otro Sistema"), m_otro[i]);
        campos->addRow(QStringLiteral("Descripción"), m_descripcion[i]);
        m_tabs->addTab(pagina, titulos[i]);
        for (QWidget *w : {static_cast<QWidget *>(m_codigo[i]), static_cast<QWidget *>(m_otro[i]),
                           static_cast<QWidget *>(m_descripcion[i])})
            w->installEventFilter(this);
    }
    Armo(*this);

    RutinasGenerales::InicializoFormulario(this);
    RutinasDorsel::CargoComboTablas(*m_codigo[0], QStringLiteral("12"), 2, 15, {});
    RutinasDorsel::CopioCombo(*m_codigo[0], *m_codigo[1]);
    QString usuario;
    // Padding with N gives a short or empty answer a character at position 2, which saving and
    // deleting check.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("TT"), PerfilUsuario)
                     .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    LimpioDatos();
    CargoLista();

    // The row is set to -1 while m_filas still holds the other tab's rows, so muestroFila returns
    // at its range check; CargoLista then reads the rows of the new direction.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        QCoreApplication::processEvents();
        LimpioDatos();
        m_lista->setCurrentRow(-1);
        CargoLista();
    });
    connect(m_lista, &QListWidget::currentRowChanged, this, &FRMCodigosOtrosSist::muestroFila);
    connect(m_lista, &QListWidget::itemDoubleClicked, this,
            [this] { RutinasGenerales::PasoSiguienteControl(this); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCodigosOtrosSist::acepto);
    connect(m_eliminar, &QPushButton::clicked, this, &FRMCodigosOtrosSist::elimino);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

Sentido FRMCodigosOtrosSist::sentido() const
{
    return m_tabs->currentIndex() == 0 ? Sentido::HaciaOtros : Sentido::DesdeOtros;
}

// The code chosen in the combo stays, so after a save another equivalence of the same code can be
// typed at once.
void FRMCodigosOtrosSist::LimpioDatos()
{
    const int i = m_tabs->currentIndex();
    m_otro[i]->clear();
    m_descripcion[i]->clear();
}

void FRMCodigosOtrosSist::CargoLista()
{
    // m_filas is replaced before the list is filled, because the callback given to Relleno looks
    // rows up in it.
    m_filas = Filas(sentido());
    QStringList lineas;
    for (const Fila &f : m_filas)
        lineas << LineaLista(f.clave, f.funcion);
    ListasTablas::Relleno(*m_lista, lineas, [this](int fila) { muestroFila(fila); });
}

QList<std::pair<QString, QString>> FRMCodigosOtrosSist::listadas() const
{
    QList<std::pair<QString, QString>> filas;
    for (const Fila &f : m_filas)
        filas.append({f.clave, f.funcion});
    return filas;
}

void FRMCodigosOtrosSist::muestroClave(const QString &clave)
{
    CargoLista();
    ListasTablas::MuestroClave(*m_lista, listadas(), clave,
                               [this](int fila) { muestroFila(fila); });
}

void FRMCodigosOtrosSist::muestroFila(int fila)
{
    // Qt reports -1 when no row is current; the fields then keep what they had.
    if (fila < 0 || fila >= m_filas.size())
        return;
    // Both codes whole from the row itself: the line shows only six characters of each.
    const int i = m_tabs->currentIndex();
    const Equivalencia e = LeoFila(sentido(), m_filas[fila].clave, m_filas[fila].funcion);
    m_codigo[i]->setValor(e.codigoPropio);
    m_otro[i]->setText(e.codigoOtro);
    m_descripcion[i]->setText(e.descripcion);
}

void FRMCodigosOtrosSist::acepto()
{
    if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
        return;
    const int i = m_tabs->currentIndex();
    // Blanks count as empty for both codes, and the focus goes to the one that is lacking; the
    // description may be left blank.
    if (m_codigo[i]->Valor().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(m_codigo[i]);
        return;
    }
    if (m_otro[i]->text().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(m_otro[i]);
        return;
    }
    // A write refused keeps what was typed, for another try; after another workstation's
    // change the user may ask to see the list as stored.
    const Equivalencia e{m_codigo[i]->Valor(), m_otro[i]->text(), m_descripcion[i]->text()};
    const GrabacionFilas::Leidas leidas = ListasTablas::Leidas(listadas());
    bool releer = false;
    // releer starts as false, so a refusal that does not ask for a new reading leaves the list and
    // the fields untouched.
    if (!Grabo(sentido(), e, m_tabs->tabText(i), &leidas, &releer)) {
        if (releer)
            muestroClave(Clave(sentido(), e));
        return;
    }
    LimpioDatos();
    CargoLista();
}

void FRMCodigosOtrosSist::elimino()
{
    if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
        return;
    const int i = m_tabs->currentIndex();
    if (Dialogos::MsgBox(QStringLiteral("Confirma la eliminación ?"), Dialogos::Icono::Pregunta,
                         m_tabs->tabText(i), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si) {
        if (m_codigo[i]->Valor().trimmed().isEmpty())
            return;
        // The description is left empty because the key is made of the direction and the two
        // codes.
        const QString clave = Clave(sentido(), {m_codigo[i]->Valor(), m_otro[i]->text(), {}});
        const GrabacionFilas::Leidas leidas = ListasTablas::Leidas(listadas());
        bool releer = false;
        if (!Elimino(clave, m_tabs->tabText(i), &leidas, &releer)) {
            if (releer)
                muestroClave(clave);
            return;
        }
    }
    CargoLista();
}

bool FRMCodigosOtrosSist::eventFilter(QObject *objeto, QEvent *evento)
{
    if (ListasTablas::TeclaDeLista(objeto, evento, *m_lista, *m_eliminar, this))
        return true;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Return and the keypad's Enter both move to the next control. Returning true stops the
        // key here; otherwise QDialog could press its default button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
