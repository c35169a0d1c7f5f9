/*
 * Lets the user pick a printer and one of the processes his rights allow, gathers the parameters
 * into a CierreFiscal::Pedido and lists the lines EjecutoProceso returns. The constructor builds
 * the controls, connects the signals and then fills the printer list; a change of printer reloads
 * the processes through CargoProcesos, and a change of process goes to CambioProceso, which opens
 * the matching frame of parameters. Acepto is the path to the printer: it checks the choices and,
 * for a deactivation, confirms twice and may ask a password before anything runs. DefinoClaveBaja
 * sets that password and serves only the user SUPER.
 */
#include "FRMCierreFiscal.h"

#include "ArchivoUsuarios.h"
#include "CajaDeTexto.h"
#include "CierreFiscal.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Campos::Campo;
using Campos::Tipo;

const QString kTituloCierre = QStringLiteral("Cierre Impresora Fiscal");
// This caption and the next are also the keys by which CambioProceso finds the two frames through
// Marco, so the fields and the lookup must use the same constants.
const QString kFechas = QStringLiteral("Fechas");
const QString kNumeros = QStringLiteral("Números de Cierre Z");
const QString kProceso = QStringLiteral("&Proceso");
const QString kTituloClaveBaja = QStringLiteral("Contraseña de la BAJA DE LA MEMORIA FISCAL");

// Builds one entry for the fields' table, shown in every mode and on the process tab. A field
// without `marco` stays outside the frames, as the two combos do; the caller adds the mask or the
// position beside another field afterwards.
Campo C(const char *nombre, const QString &etiqueta, Tipo tipo, const QString &marco = {})
{
    Campo c;
    c.nombre = QLatin1String(nombre);
    c.etiqueta = etiqueta;
    c.tipo = tipo;
    c.modos = Campos::kSiempre;
    c.marco = marco;
    c.pestania = kProceso;
    return c;
}

// The company's administrator password: without one, the deactivation asks the password of
// the installation's own.
bool sinClaveAdministrador()
{
    // A user file that can't be read counts as having no administrator password, so in that case
    // too Acepto goes on to ask for the installation's password.
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    return !ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios, kTituloCierre) ||
           cabecera.ClaveAdmin.isEmpty();
}

} // namespace

FRMCierreFiscal::FRMCierreFiscal(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMCierreFiscal"));
    setWindowTitle(kTituloCierre);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Campo desdeZ = C("TXTDesdeFC", QStringLiteral("Desde"), Tipo::Numero, kNumeros);
    desdeZ.mascara = QStringLiteral("###0");
    Campo hastaZ = C("TXTHastaFC", QStringLiteral("Hasta"), Tipo::Numero, kNumeros);
    hastaZ.mascara = QStringLiteral("###0");
    hastaZ.alLado = true;
    Campo hasta = C("TXTHastaFecha", QStringLiteral("Hasta"), Tipo::Fecha, kFechas);
    hasta.alLado = true;
    m_campos = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campo>{C("COMDesdeDeposito", QStringLiteral("&Impresora"), Tipo::Combo),
                           C("COMHastaDeposito", QStringLiteral("P&roceso"), Tipo::Combo),
                           C("TXTDesdeFecha", QStringLiteral("Desde"), Tipo::Fecha, kFechas), hasta,
                           desdeZ, hastaZ},
        SSTab1);
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    SSTab1->addTab(List1, QStringLiteral("R&esultado"));
    CMDAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    CMDClaveBaja = new QPushButton(QStringLiteral("Contraseña de &Baja"), this);
    CMDClaveBaja->setObjectName(QStringLiteral("CMDClaveBaja"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a field could
    // press one of them; here Aceptar has to be pressed on purpose.
    for (QPushButton *b : {CMDAceptar, CMDCancelar, CMDClaveBaja})
        b->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CMDClaveBaja);
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addWidget(SSTab1, 1);
    todo->addLayout(botones);
    resize(560, 360);

    auto *impresoras = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMDesdeDeposito"));
    auto *procesos = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMHastaDeposito"));
    // Rows are added as "text;code". Column 0 is the text on display, which Acepto reads back for
    // the request, while the field's Valor gives the code, such as "04", that the rest of the
    // window compares.
    for (ComboMultiColumna *c : {impresoras, procesos}) {
        c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
        c->setColWidths(QStringLiteral("1;0"));
    }
    // Connected before the lists are filled, so that choosing the first printer further down
    // already reaches CargoProcesos.
    connect(impresoras, &QComboBox::currentIndexChanged, this, [this](int) { CargoProcesos(); });
    connect(procesos, &QComboBox::currentIndexChanged, this, [this](int) { CambioProceso(); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(CMDClaveBaja, &QPushButton::clicked, this, [this] { DefinoClaveBaja(); });

    RutinasGenerales::InicializoFormulario(this);
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(m_usuario, QStringLiteral("IF"), PerfilUsuario);
    // The user is the first eight characters of the profile without their padding: "SUPER   "
    // becomes "SUPER", the form compared on the next lines and again in DefinoClaveBaja.
    m_usuario = PerfilUsuario.left(8).trimmed();
    // The deactivation's password is the supervisor's to set, as the deactivation is his alone.
    CMDClaveBaja->setVisible(m_usuario == QLatin1String("SUPER"));
    const QList<CierreFiscal::Opcion> lista = CierreFiscal::ImpresorasFiscales();
    for (const CierreFiscal::Opcion &o : lista)
        impresoras->AddItem(o.texto + QLatin1Char(';') + o.valor);
    m_campos->setValor(QStringLiteral("TXTDesdeFecha"), QDate::currentDate());
    m_campos->setValor(QStringLiteral("TXTHastaFecha"), QDate::currentDate());
    if (lista.isEmpty())
        Dialogos::MsgBox(QStringLiteral("No existen impresoras definidas en la tabla de "
                                        "impresoras. Cargue las impresoras y luego reintente."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Impresoras"));
    else
        impresoras->setListIndex(0);
    // The choice of the first printer may have run this already through the signal. CargoProcesos
    // starts by clearing its list, so a second run doesn't double the rows.
    CargoProcesos();
}

// Defined here because the header only declares Campos::Tabla, and the unique_ptr needs the
// complete type to destroy it.
FRMCierreFiscal::~FRMCierreFiscal() = default;

// Refills the process list from the user's locks and name. The list is emptied first, so with no
// printer chosen it stays empty and Acepto has nothing to run.
void FRMCierreFiscal::CargoProcesos()
{
    auto *procesos = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMHastaDeposito"));
    procesos->Clear();
    if (m_campos->Valor(QStringLiteral("COMDesdeDeposito")).toString().isEmpty())
        return;
    for (const CierreFiscal::Opcion &o : CierreFiscal::ProcesosOfrecidos(m_bloqueos, m_usuario))
        procesos->AddItem(o.texto + QLatin1Char(';') + o.valor);
    procesos->setListIndex(procesos->ListCount() > 0 ? 0 : -1);
    // Called directly because the combo signals only a change of index: if the first row was
    // already current after the additions, no signal comes and the frames would keep the state of
    // the previous process.
    CambioProceso();
}

// Process "04" works on a range of dates and "05" on a range of closing numbers; any other code
// leaves both frames disabled. Disabling a group box disables the fields inside it but keeps their
// values, which Acepto still copies into the request.
void FRMCierreFiscal::CambioProceso()
{
    const QString p = m_campos->Valor(QStringLiteral("COMHastaDeposito")).toString();
    if (QGroupBox *f = m_campos->Marco(kFechas))
        f->setEnabled(p == QLatin1String("04"));
    if (QGroupBox *n = m_campos->Marco(kNumeros))
        n->setEnabled(p == QLatin1String("05"));
}

// Turns the window into a request and runs it. Each early return leaves the window as it was with
// nothing sent, so every check has to come before the call to EjecutoProceso.
void FRMCierreFiscal::Acepto()
{
    CierreFiscal::Pedido pedido;
    pedido.impresora = m_campos->Valor(QStringLiteral("COMDesdeDeposito")).toString();
    pedido.proceso = m_campos->Valor(QStringLiteral("COMHastaDeposito")).toString();
    if (pedido.impresora.isEmpty() || pedido.proceso.isEmpty()) {
        // The printer is looked at first: when both are missing, the message and the focus go to
        // the printer, since the processes depend on it.
        const bool sinImpresora = pedido.impresora.isEmpty();
        Dialogos::MsgBox(sinImpresora ? QStringLiteral("No se ha seleccionado Ninguna Impresora")
                                      : QStringLiteral("No se ha seleccionado Ningun Proceso"),
                         Dialogos::Icono::Informacion, kTituloCierre);
        m_campos
            ->Control(sinImpresora ? QStringLiteral("COMDesdeDeposito")
                                   : QStringLiteral("COMHastaDeposito"))
            ->setFocus();
        return;
    }
    auto *procesos = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMHastaDeposito"));
    pedido.texto = procesos->Columna(procesos->ListIndex(), 0);
    pedido.desde = m_campos->Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    pedido.hasta = m_campos->Valor(QStringLiteral("TXTHastaFecha")).toDate();
    // Written in fixed notation without decimals, so 12 gives "12" and never an exponent; a value
    // that doesn't convert to a number gives "0".
    pedido.desdeZ =
        QString::number(m_campos->Valor(QStringLiteral("TXTDesdeFC")).toDouble(), 'f', 0);
    pedido.hastaZ =
        QString::number(m_campos->Valor(QStringLiteral("TXTHastaFC")).toDouble(), 'f', 0);
    // Dates are demanded only by the process that uses them, so an invalid date doesn't stop a
    // closing.
    if (pedido.proceso == QLatin1String("04") &&
        (!pedido.desde.isValid() || !pedido.hasta.isValid())) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         kTituloCierre);
        return;
    }
    // The deactivation can't be undone, so it takes two confirmations whose default answer is No;
    // anything but an explicit Si leaves without touching the printer.
    if (pedido.proceso == QLatin1String("06")) {
        const QString lineas = QStringLiteral(
            "Al Realizar el proceso de BAJA DE LA MEMORIA FISCAL\r\nla IMPRESORA FISCAL "
            "quedará INUTILIZADA, NO PUDIENDO\r\nEMITIR COMPROBANTE ALGUNO. Esta opción "
            "es para uso\r\nreservado de la autoridad fiscal.\r\n \r\n");
        if (Dialogos::MsgBox(
                QStringLiteral("                            !!! ATENCION !!!\r\n\r\n") + lineas +
                    QStringLiteral("Confirma la BAJA DE LA MEMORIA FISCAL ?"),
                Dialogos::Icono::Exclamacion, kTituloCierre, Dialogos::Botones::SiNo,
                Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        // The section from 1 on drops the first line of the shared warning, "Al Realizar el
        // proceso de BAJA DE LA MEMORIA FISCAL", because this second message opens with its own
        // sentence, and repeats the rest from "la IMPRESORA FISCAL" onwards.
        if (Dialogos::MsgBox(
                QStringLiteral(
                    "                           !!! IMPORTANTE !!!\r\n\r\nSi continua con el "
                    "proceso de BAJA DE LA MEMORIA FISCAL\r\n") +
                    lineas.section(QStringLiteral("\r\n"), 1) +
                    QStringLiteral("Está segúro que desea realizar la BAJA DE LA MEMORIA FISCAL ?"),
                Dialogos::Icono::Exclamacion, kTituloCierre, Dialogos::Botones::SiNo,
                Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        if (sinClaveAdministrador()) {
            const std::optional<QString> clave =
                Dialogos::PidoClave(QStringLiteral("Contraseña"), kTituloClaveBaja);
            // No value means the prompt was cancelled. An empty password is still a value and goes
            // on to ControloClaveBaja.
            if (!clave)
                return;
            // Only Aceptada leaves the switch towards the execution; the other two results explain
            // themselves and return.
            switch (CierreFiscal::ControloClaveBaja(*clave)) {
            case CierreFiscal::Clave::Aceptada:
                break;
            case CierreFiscal::Clave::SinDefinir:
                Dialogos::MsgBox(QStringLiteral("No hay una contraseña de baja de la memoria "
                                                "fiscal definida en esta instalación."),
                                 Dialogos::Icono::Critico, kTituloCierre);
                return;
            case CierreFiscal::Clave::Errada:
                Dialogos::MsgBox(QStringLiteral("Contraseña Errónea"), Dialogos::Icono::Critico,
                                 kTituloCierre);
                return;
            }
        }
    }
    // The exchange with the printer processes pending events while the process runs. With Aceptar
    // disabled, a second click can't start another process over the same shared link.
    for (QWidget *w : std::initializer_list<QWidget *>{SSTab1, CMDAceptar, CMDCancelar})
        w->setEnabled(false);
    List1->clear();
    // Brings the result tab to the front before the call, which may wait long for the printer; the
    // lines are added together once the whole process has ended.
    SSTab1->setCurrentWidget(List1);
    bool corrido = false;
    const QStringList lineas = CierreFiscal::EjecutoProceso(pedido, corrido);
    List1->addItems(lineas);
    for (QWidget *w : std::initializer_list<QWidget *>{SSTab1, CMDAceptar, CMDCancelar})
        w->setEnabled(true);
}

// Asks the new password twice and hands it to GraboClaveBaja. Cancelling either prompt leaves the
// stored password untouched.
void FRMCierreFiscal::DefinoClaveBaja()
{
    // The button is hidden from other users already; the rule is checked again where the action
    // takes place, so it doesn't hang on the button alone.
    if (m_usuario != QLatin1String("SUPER"))
        return;
    const std::optional<QString> clave = Dialogos::PidoClave(
        QStringLiteral("Nueva contraseña (un número de hasta siete cifras)"), kTituloClaveBaja);
    if (!clave)
        return;
    const std::optional<QString> repetida =
        Dialogos::PidoClave(QStringLiteral("Repita la nueva contraseña"), kTituloClaveBaja);
    if (!repetida)
        return;
    QString aviso;
    // Starts as critical because only the Grabada case changes it: a mismatch, an invalid password
    // and a failed write all share the same icon.
    Dialogos::Icono icono = Dialogos::Icono::Critico;
    // Compared without surrounding blanks, so "123 " and "123" count as equal. Whether the
    // password is acceptable is left to GraboClaveBaja.
    if (clave->trimmed() != repetida->trimmed()) {
        aviso = QStringLiteral("Las contraseñas no coinciden.");
    } else {
        switch (CierreFiscal::GraboClaveBaja(*clave)) {
        case CierreFiscal::ClaveNueva::Grabada:
            aviso = QStringLiteral("Se ha definido la contraseña de la BAJA DE LA MEMORIA FISCAL.");
            icono = Dialogos::Icono::Informacion;
            break;
        case CierreFiscal::ClaveNueva::Invalida:
            aviso = QStringLiteral("La contraseña debe ser un número de hasta siete cifras.");
            break;
        case CierreFiscal::ClaveNueva::SinGrabar:
            aviso = QStringLiteral(
                "No se pudo grabar la contraseña en la configuración de la instalación.");
            break;
        }
    }
    Dialogos::MsgBox(aviso, icono, kTituloClaveBaja);
}
