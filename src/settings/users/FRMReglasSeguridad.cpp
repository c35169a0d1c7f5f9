/*
 * Shows the security rules in a grid with the mail server above it, sends a test mail on demand
 * and writes back the rows through GrabacionFilas. cargo() reads the stored rules into the line
 * array, the server box and the snapshot m_leidas, and reglas() gathers them back from the line
 * array and the box. Aceptar() checks what was gathered, turns it into keyed rows and gives each
 * row an operation according to the snapshot. That is why cargo() must run before Aceptar(); the
 * constructor calls it. The dialog closes as accepted only when the save succeeds.
 */
#include "FRMReglasSeguridad.h"

#include "CajaDeTexto.h"
#include "CorreoEventos.h"
#include "Dialogos.h"
#include "GrabacionFilas.h"
#include "GrillaArreglo.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kTituloReglas = QStringLiteral("Reglas de Seguridad");
const QString kTituloCorreoPrueba = QStringLiteral("E-Mail de Prueba");
// Profile positions 33 to 62 (1-based): the logged-in user's mail address.
constexpr int kInicioEmailReglas = 32;
constexpr int kLargoEmailReglas = 30;
// The order is shared with the grid: Texto, Prioridad and Destinatarios are the columns that the
// constructor names "0", "1" and "2". Codigo has no grid column, so it travels through the line
// array unseen and comes back in reglas(). ColumnasRegla is the count, 4, and has to stay last.
enum ColumnaRegla { Texto, Prioridad, Destinatarios, Codigo, ColumnasRegla };

} // namespace

FRMReglasSeguridad::FRMReglasSeguridad(QWidget *parent)
    : QDialog(parent), m_servidor(new QLineEdit(this)), m_tabla(new GrillaArreglo(this)),
      m_prueba(new QPushButton(QStringLiteral("Enviar un E-Mail de Prueba"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMReglasSeguridad"));
    setWindowTitle(kTituloReglas);
    m_servidor->setObjectName(QStringLiteral("TXTSMTP"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_prueba->setObjectName(QStringLiteral("CMDEmailPrueba"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // Inside a QDialog push buttons are auto-default, so Enter typed in the server box would press
    // one of them.
    for (QPushButton *b : {m_prueba, m_aceptar, m_cancelar})
        b->setAutoDefault(false);
    m_tabla->AgregoColumna({.DataField = QStringLiteral("0"),
                            .Caption = QStringLiteral("Descripción de la Acción"),
                            .Width = 4200,
                            .Locked = true});
    m_tabla->AgregoColumna({.DataField = QStringLiteral("1"),
                            .Caption = QStringLiteral("Prioridad"),
                            .Width = 1100,
                            .ValueItems = {{QStringLiteral("2"), QStringLiteral("Alta")},
                                           {QStringLiteral("3"), QStringLiteral("Normal")},
                                           {QStringLiteral("4"), QStringLiteral("Baja")}},
                            .ListaDesplegable = true});
    m_tabla->AgregoColumna(
        {.DataField = QStringLiteral("2"),
         .Caption = QStringLiteral("Direcciones de Correo o Usuarios a Informar"),
         .Width = 5200});

    auto *servidor = new QHBoxLayout;
    servidor->addWidget(new QLabel(QStringLiteral("Servidor de correo (SMTP)"), this));
    servidor->addWidget(m_servidor, 1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_prueba);
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(servidor);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(botones);
    resize(900, 560);

    RutinasGenerales::InicializoFormulario(this);
    m_tabla->Vista()->verticalHeader()->setDefaultSectionSize(
        m_tabla->Vista()->verticalHeader()->defaultSectionSize() * 2);
    // Needs the columns defined above. The textChanged connection does not exist yet, so the text
    // that cargo() puts in the server box does not reach it; the test button is therefore set by
    // hand two lines below.
    cargo();
    // Both addresses of the first test start as the user's own. The profile field has a fixed
    // width, so its padding is trimmed; a blank field leaves both empty.
    m_origen = m_destino = PerfilUsuario.mid(kInicioEmailReglas, kLargoEmailReglas).trimmed();
    m_prueba->setEnabled(!m_servidor->text().trimmed().isEmpty());

    connect(m_servidor, &QLineEdit::textChanged, this,
            [this](const QString &t) { m_prueba->setEnabled(!t.trimmed().isEmpty()); });
    connect(m_prueba, &QPushButton::clicked, this, [this] { EnvioPrueba(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

FRMReglasSeguridad::~FRMReglasSeguridad() = default;

// Replaces whatever is in the window, typed changes included. Lines, server and snapshot come from
// one single read, so they agree with each other when the save compares them.
void FRMReglasSeguridad::cargo()
{
    const ReglasSeguridad::Reglas leidas = ReglasSeguridad::Leo();
    m_lineas.Redimensiono(int(leidas.lineas.size()), ColumnasRegla);
    for (int i = 0; i < m_lineas.Filas(); ++i) {
        const ReglasSeguridad::Linea &l = leidas.lineas[i];
        m_lineas(i, Texto) = l.texto;
        m_lineas(i, Prioridad) = l.prioridad;
        m_lineas(i, Destinatarios) = l.destinatarios;
        m_lineas(i, Codigo) = l.codigo;
    }
    m_tabla->Enlazo(&m_lineas);
    m_servidor->setText(leidas.servidor);
    m_leidas = leidas.leidas;
}

// Each line is built by position: text, priority, recipients, code. The rows as read are not
// copied into the result; they stay in m_leidas.
ReglasSeguridad::Reglas FRMReglasSeguridad::reglas() const
{
    ReglasSeguridad::Reglas r;
    r.servidor = m_servidor->text();
    for (int i = 0; i < m_lineas.Filas(); ++i)
        r.lineas.append({m_lineas(i, Texto), m_lineas(i, Prioridad), m_lineas(i, Destinatarios),
                         m_lineas(i, Codigo)});
    return r;
}

// Asks for sender and recipient, then mails through the server as typed, which need not be saved
// yet. Both answers are remembered for the next test while the window lives; the sender is kept
// even when the second question is cancelled.
void FRMReglasSeguridad::EnvioPrueba()
{
    const std::optional<QString> origen = Dialogos::InputBox(
        QStringLiteral("Ingrese la cuenta de E-Mail de origen:"), kTituloCorreoPrueba, m_origen);
    if (!origen || origen->trimmed().isEmpty())
        return;
    m_origen = origen->trimmed();
    // Reached with an empty recipient when the profile had no address: the sender just typed is
    // then proposed.
    if (m_destino.isEmpty())
        m_destino = m_origen;
    const std::optional<QString> destino = Dialogos::InputBox(
        QStringLiteral("Ingrese la cuenta de E-Mail de destino, puede enviar el E-Mail de "
                       "prueba a su cuenta:"),
        kTituloCorreoPrueba, m_destino);
    if (!destino || destino->trimmed().isEmpty())
        return;
    m_destino = destino->trimmed();
    // With the three buttons off, no second test, save or cancel can be started from them until
    // the send returns.
    for (QPushButton *b : {m_prueba, m_aceptar, m_cancelar})
        b->setEnabled(false);
    {
        const Sistema::RelojDeArena reloj;
        FRMMailWinsock::SendMailGenerico(m_origen, m_destino, kTituloCorreoPrueba,
                                         QStringLiteral("E-Mail de Prueba usando Winsock."),
                                         m_servidor->text(), QStringLiteral("3"), true);
    }
    for (QPushButton *b : {m_prueba, m_aceptar, m_cancelar})
        b->setEnabled(true);
    m_prueba->setFocus();
}

void FRMReglasSeguridad::Aceptar()
{
    // Nothing is written unless the whole set passes the check; a refusal returns with the window
    // still open.
    const ReglasSeguridad::Reglas r = reglas();
    if (!ReglasSeguridad::Controlo(r, kTituloReglas))
        return;
    // Each row of the family over the row as read: one the user left as it was is not written,
    // so that another workstation's change of it stays; a rule's recipients and priority are
    // fields of their own.
    const QList<GrabacionFilas::Tramo> tramos = {{1, ReglasSeguridad::kLargoDestinatarios},
                                                 {ReglasSeguridad::kLargoDestinatarios + 1, 1}};
    QList<GrabacionFilas::Fila> filas;
    QSet<QString> quedan;
    // A key that was not read gives an empty string from value(), and OperacionPara() chooses the
    // operation from that. A row longer than the recipients field also holds the priority
    // character just after it, so it gets the two stretches; a shorter row gets none.
    for (const auto &[clave, funcion] : ReglasSeguridad::Filas(r)) {
        GrabacionFilas::Fila f{GrabacionFilas::OperacionPara(m_leidas.value(clave)), clave,
                               funcion};
        if (funcion.size() > ReglasSeguridad::kLargoDestinatarios)
            f.tramos = tramos;
        filas.append(f);
        quedan.insert(clave);
    }
    // What was read but is no longer among the rows to keep is deleted. Keys read with an empty
    // value are passed over, as there is no content to remove.
    for (auto l = m_leidas.cbegin(); l != m_leidas.cend(); ++l)
        if (!quedan.contains(l.key()) && !l.value().isEmpty())
            filas.append({QStringLiteral("D"), l.key(), {}});
    bool grabadas = false;
    bool releer = false;
    {
        const Sistema::RelojDeArena reloj;
        grabadas = GrabacionFilas::Grabo(
            filas, kTituloReglas,
            QStringLiteral("No se grabaron las Reglas de Seguridad: quedan como estaban."),
            &m_leidas, QStringLiteral("las Reglas de Seguridad"), &releer);
    }
    if (grabadas)
        return accept();
    // After another workstation's change, asked to, the rules are shown as they are now.
    if (releer)
        cargo();
}
