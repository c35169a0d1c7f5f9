/*
 * Edits the personal and delivery data of a party through the exchange globals
 * IntercambioOcasional and ContextoOcasional. PidoDatosOcasional decides whether to ask at all,
 * fills the globals, runs the dialog and copies the result back trimmed. The constructor reads
 * both globals, shows the data and enables the parts that the context allows; the copy buttons
 * refill the boxes from a customer or supplier, and acepto moves the boxes to the exchange. As
 * there is one exchange for the whole program, only one such request can be under way at a time.
 */
#include "FRMDatos99.h"

#include "Botonera.h"
#include "ClsClientes.h"
#include "ComboMultiColumna.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RutinasDorselCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesTeclado.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

DatosOcasional IntercambioOcasional;
QString ContextoOcasional;

namespace {

// The test is on the start of the code: "990001" is occasional, while "099" and an empty code are
// not.
bool esOcasional(const QString &codigo)
{
    return codigo.startsWith(QLatin1String("99"));
}

// Only the label depends on the country setting; the field behind it is TXTIngrBrutos in both
// cases. The comparison is exact, so a lower-case or padded setting gets the second label.
QString etiquetaSegundaIdentificacion()
{
    static const QStringList usoParticular{QStringLiteral("P"), QStringLiteral("B"),
                                           QStringLiteral("R"), QStringLiteral("U")};
    return usoParticular.contains(DatosGenerales.PAIS) ? QStringLiteral("&Uso Particular")
                                                       : QStringLiteral("&Ingresos Brutos");
}

} // namespace

// The context is copied into a member because done clears the shared one.
FRMDatos99::FRMDatos99(QWidget *padre) : QDialog(padre), m_contexto(ContextoOcasional)
{
    setObjectName(QStringLiteral("FRMDatos99"));
    using Campos::Tipo;
    m_marcoPersonales = new QGroupBox(QStringLiteral("Datos Personales"), this);
    // The names are the keys by which the rest of the class reaches each control and value, so
    // renaming one means changing muestro, acepto and the other lookups too.
    m_personales = std::make_unique<Campos::Tabla>(
        m_marcoPersonales,
        std::vector<Campos::Campo>{
            {.nombre = QStringLiteral("TXTRazonSocial"),
             .etiqueta = QStringLiteral("&Razón Social")},
            {.nombre = QStringLiteral("TXTDireccion"), .etiqueta = QStringLiteral("&Dirección")},
            {.nombre = QStringLiteral("TXTLocalidad"), .etiqueta = QStringLiteral("&Localidad")},
            {.nombre = QStringLiteral("TXTCodPostal"),
             .etiqueta = QStringLiteral("Códi&go Postal")},
            {.nombre = QStringLiteral("TXTCuit"),
             .etiqueta = QStringLiteral("&Nro ") + EtiquetaIdTributaria},
            {.nombre = QStringLiteral("TXTIngrBrutos"),
             .etiqueta = etiquetaSegundaIdentificacion()},
        });
    m_clientes = new QPushButton(QStringLiteral("&Clientes"), m_marcoPersonales);
    m_clientes->setObjectName(QStringLiteral("CMDClientes"));
    m_proveedores = new QPushButton(QStringLiteral("&Proveedores"), m_marcoPersonales);
    m_proveedores->setObjectName(QStringLiteral("CMDProveedores"));
    auto *botonesParte = FilaALaDerecha({m_clientes, m_proveedores});
    auto *personales = new QVBoxLayout(m_marcoPersonales);
    personales->addLayout(m_personales->Disposicion());
    personales->addLayout(botonesParte);

    m_marcoEntrega = new QGroupBox(QStringLiteral("Domicilio de Entrega"), this);
    // Kept as a table apart from the personal data, so each group has its own frame to enable or
    // disable and its own set of field names.
    m_entrega = std::make_unique<Campos::Tabla>(
        m_marcoEntrega,
        std::vector<Campos::Campo>{
            {.nombre = QStringLiteral("TXTDireEnt"), .etiqueta = QStringLiteral("&Dirección")},
            {.nombre = QStringLiteral("TXTLocEnt"), .etiqueta = QStringLiteral("&Localidad")},
            {.nombre = QStringLiteral("TXTCPOEnt"), .etiqueta = QStringLiteral("Códi&go Postal")},
            {.nombre = QStringLiteral("COMProvincia"),
             .etiqueta = EtiquetaJurisdiccion,
             .tipo = Tipo::Combo},
            {.nombre = QStringLiteral("COMPaisEnt"),
             .etiqueta = QStringLiteral("&País"),
             .tipo = Tipo::Combo},
        });
    auto *entrega = new QVBoxLayout(m_marcoEntrega);
    entrega->addLayout(m_entrega->Disposicion());

    m_aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_aceptar->setAutoDefault(false);
    auto *botones = FilaALaDerecha({m_aceptar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_marcoPersonales);
    todo->addWidget(m_marcoEntrega);
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    // Both combos are loaded before muestro puts the party's province and country into them.
    RutinasDorsel::CargoComboTablas(
        *m_entrega->Control<ComboMultiColumna>(QStringLiteral("COMProvincia")),
        QStringLiteral("03"), 2, 20, QString());
    RutinasDorsel::CargoComboTablas(
        *m_entrega->Control<ComboMultiColumna>(QStringLiteral("COMPaisEnt")), QStringLiteral("28"),
        3, 30, QString());
    muestro(IntercambioOcasional);
    RutinasDorsel::ConfiguroCampoCUIT(*m_personales->Control<EditTexto>(QStringLiteral("TXTCuit")),
                                      DatosGenerales.PAIS);
    RutinasDorsel::ConfiguroCampoIIBB(
        *m_personales->Control<EditTexto>(QStringLiteral("TXTIngrBrutos")), DatosGenerales.PAIS);

    // Taken from the code the caller sent.
    const bool ocasional = esOcasional(IntercambioOcasional.Codigo);
    if (m_contexto == QLatin1String("C") || m_contexto == QLatin1String("CE")) {
        setWindowTitle(QStringLiteral("Datos del Cliente"));
        // A plain customer request always opens the personal data; a delivery request opens it
        // only for an occasional code. So "C" gives personal data only, "CE" with code 990001
        // gives both frames, and "CE" with code 001234 gives the delivery address only.
        const bool parte = m_contexto == QLatin1String("C") || ocasional;
        m_clientes->setEnabled(parte);
        m_proveedores->setEnabled(false);
        // Disabling the frame also disables the boxes inside it, and acepto relies on this to skip
        // the check for a blank tax number when the user could not have typed one.
        m_marcoPersonales->setEnabled(parte);
        m_marcoEntrega->setEnabled(m_contexto == QLatin1String("CE"));
    } else if (m_contexto == QLatin1String("P")) {
        setWindowTitle(QStringLiteral("Datos del Proveedor"));
        m_clientes->setEnabled(false);
        m_marcoEntrega->setEnabled(false);
    } else {
        setWindowTitle(QStringLiteral("Datos de Entrega"));
        m_marcoEntrega->setEnabled(false);
    }
    m_entrega->Control(QStringLiteral("TXTDireEnt"))
        ->setToolTip(QStringLiteral("Haga Doble Click para copiar desde los Datos Personales"));
    // The double click is caught by eventFilter, which saves deriving a class from the edit
    // control.
    m_entrega->Control(QStringLiteral("TXTDireEnt"))->installEventFilter(this);

    connect(m_clientes, &QPushButton::clicked, this, [this] { copioDeCliente(); });
    connect(m_proveedores, &QPushButton::clicked, this, [this] { copioDeProveedor(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { acepto(); });
}

// Defined here, where Campos::Tabla is a complete type; the header only declares it, and the
// unique_ptr members need the full type to be destroyed.
FRMDatos99::~FRMDatos99() = default;

// Fills the boxes of both frames, trimmed. Codigo and Vendedor have no box, so whoever loads
// another party must store those two separately.
void FRMDatos99::muestro(const DatosOcasional &d)
{
    for (const auto &[campo, valor] :
         std::initializer_list<std::pair<const char *, QString>>{{"TXTRazonSocial", d.RazonSocial},
                                                                 {"TXTDireccion", d.Direccion},
                                                                 {"TXTLocalidad", d.Localidad},
                                                                 {"TXTCodPostal", d.CodPostal},
                                                                 {"TXTCuit", d.Cuit},
                                                                 {"TXTIngrBrutos", d.IngrBrutos}})
        m_personales->setValor(QLatin1String(campo), valor.trimmed());
    for (const auto &[campo, valor] :
         std::initializer_list<std::pair<const char *, QString>>{{"TXTDireEnt", d.DireEnt},
                                                                 {"TXTLocEnt", d.LocEnt},
                                                                 {"TXTCPOEnt", d.CPOEnt},
                                                                 {"COMProvincia", d.Provincia},
                                                                 {"COMPaisEnt", d.Pais}})
        m_entrega->setValor(QLatin1String(campo), valor.trimmed());
}

void FRMDatos99::copioDeCliente()
{
    // The same shared value carries the "C" going in and the chosen code coming out. Finding it
    // empty or still "C" afterwards means that no customer was picked.
    CodigoConsulta = QStringLiteral("C");
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaClientes"));
    const QString codigo = CodigoConsulta;
    CodigoConsulta.clear();
    if (codigo.isEmpty() || codigo == QLatin1String("C"))
        return;
    ClsClientes cliente;
    cliente.setConexionActiva(Gestion());
    // A customer that cannot be read leaves the boxes as they were and returns the focus to the
    // button.
    if (!cliente.Leer(codigo, true)) {
        m_clientes->setFocus();
        return;
    }
    DatosOcasional d;
    d.RazonSocial = cliente.RAZONSOC();
    d.Direccion = cliente.DIRECCION();
    d.Localidad = cliente.LOCALIDAD();
    d.CodPostal = cliente.CODPOSTAL();
    d.Cuit = cliente.Cuit();
    d.IngrBrutos = cliente.IGRBRT();
    d.DireEnt = cliente.DIREENT();
    d.LocEnt = cliente.LOCENT();
    d.CPOEnt = cliente.CPOENT();
    d.Provincia = cliente.PROENT();
    d.Pais = cliente.PAISENT();
    muestro(d);
    // Stored directly in the exchange, as no box shows these two and acepto does not collect them.
    IntercambioOcasional.Codigo = cliente.NUMERO().trimmed();
    IntercambioOcasional.Vendedor = cliente.Vendedor().trimmed();
    m_aceptar->setFocus();
}

// Follows the same steps as copioDeCliente, with "P" as the value going in, but reads the supplier
// with a query of its own.
void FRMDatos99::copioDeProveedor()
{
    CodigoConsulta = QStringLiteral("P");
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaProveedores"));
    const QString codigo = CodigoConsulta;
    CodigoConsulta.clear();
    if (codigo.isEmpty() || codigo == QLatin1String("P"))
        return;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT NUMERO, RAZONSOC, DIRECCION, LOCALIDAD, CODPOSTAL, CUIT, "
                           "IGRBRT, PROVINCIA FROM PROVEEDO WHERE NUMERO = ?"),
            {codigo})) {
        m_proveedores->setFocus();
        return;
    }
    DatosOcasional d;
    d.RazonSocial = rst.Texto(QStringLiteral("RAZONSOC"));
    // The query brings a single address, so it serves as both the personal and the delivery
    // address.
    d.Direccion = d.DireEnt = rst.Texto(QStringLiteral("DIRECCION"));
    d.Localidad = d.LocEnt = rst.Texto(QStringLiteral("LOCALIDAD"));
    d.CodPostal = d.CPOEnt = rst.Texto(QStringLiteral("CODPOSTAL"));
    d.Cuit = rst.Texto(QStringLiteral("CUIT"));
    d.IngrBrutos = rst.Texto(QStringLiteral("IGRBRT"));
    d.Provincia = rst.Texto(QStringLiteral("PROVINCIA"));
    // The query has no country, so the one already selected is carried over; otherwise muestro
    // would blank the combo.
    d.Pais = m_entrega->Valor(QStringLiteral("COMPaisEnt")).toString();
    muestro(d);
    IntercambioOcasional.Codigo = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    // A supplier has no seller, and one left by an earlier customer copy must not stay with the
    // new code.
    IntercambioOcasional.Vendedor.clear();
    m_aceptar->setFocus();
}

// Checks the tax number, then moves every box to the exchange and closes. The texts go as typed,
// since PidoDatosOcasional trims them afterwards. Codigo and Vendedor keep the values they already
// have.
void FRMDatos99::acepto()
{
    QWidget *cuit = m_personales->Control(QStringLiteral("TXTCuit"));
    // A blank number is refused only when its box is enabled. With the personal frame disabled the
    // user could not fill it in, and the dialog would be impossible to accept.
    if (m_personales->Valor(QStringLiteral("TXTCuit")).toString().trimmed().isEmpty() &&
        cuit->isEnabled()) {
        Dialogos::MsgBox(QStringLiteral("El Campo ") + EtiquetaIdTributaria +
                             QStringLiteral(" NO puede estar en Blanco. Ingrese el ") +
                             EtiquetaIdTributaria +
                             QStringLiteral(" o el Número de Documento de la Persona."),
                         Dialogos::Icono::Informacion, windowTitle());
        cuit->setFocus();
        return;
    }
    DatosOcasional &d = IntercambioOcasional;
    const auto texto = [](const Campos::Tabla &t, const char *campo) {
        return t.Valor(QLatin1String(campo)).toString();
    };
    d.RazonSocial = texto(*m_personales, "TXTRazonSocial");
    d.Direccion = texto(*m_personales, "TXTDireccion");
    d.Localidad = texto(*m_personales, "TXTLocalidad");
    d.CodPostal = texto(*m_personales, "TXTCodPostal");
    d.Cuit = texto(*m_personales, "TXTCuit");
    d.IngrBrutos = texto(*m_personales, "TXTIngrBrutos");
    d.DireEnt = texto(*m_entrega, "TXTDireEnt");
    d.LocEnt = texto(*m_entrega, "TXTLocEnt");
    d.CPOEnt = texto(*m_entrega, "TXTCPOEnt");
    d.Provincia = texto(*m_entrega, "COMProvincia");
    d.Pais = texto(*m_entrega, "COMPaisEnt");
    accept();
}

// Accepting, cancelling and closing the window all pass through here, so the context and the query
// code are emptied in every case. IntercambioOcasional is left alone because PidoDatosOcasional
// reads it after the dialog has closed.
void FRMDatos99::done(int resultado)
{
    ContextoOcasional.clear();
    CodigoConsulta.clear();
    QDialog::done(resultado);
}

bool FRMDatos99::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click on the delivery address copies address, locality and postal code from the
    // personal data. Province and country keep their values, as the personal data has no such
    // fields.
    if (evento->type() == QEvent::MouseButtonDblClick &&
        objeto == m_entrega->Control(QStringLiteral("TXTDireEnt"))) {
        m_entrega->setValor(QStringLiteral("TXTDireEnt"),
                            m_personales->Valor(QStringLiteral("TXTDireccion")));
        m_entrega->setValor(QStringLiteral("TXTLocEnt"),
                            m_personales->Valor(QStringLiteral("TXTLocalidad")));
        m_entrega->setValor(QStringLiteral("TXTCPOEnt"),
                            m_personales->Valor(QStringLiteral("TXTCodPostal")));
        // Stops the event here, so the edit box does not also select the word under the pointer.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMDatos99::keyPressEvent(QKeyEvent *evento)
{
    // Enter moves to the next control and is not passed on, so QDialog does not use it to press a
    // button.
    if (RutinasGenerales::EsEnter(evento)) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

namespace RutinasDorsel {

void PidoDatosOcasional(const QString &contexto, DatosOcasional &datos)
{
    // Returns without asking, and with datos untouched, when nothing has to be typed: code 001234
    // with context "C" stops here, while the same code with "CE" goes on for the delivery address.
    if (!esOcasional(datos.Codigo) && !contexto.endsWith(QLatin1Char('E')) &&
        contexto != QLatin1String("R"))
        return;
    // Both globals must be set before the dialog is built, since its constructor reads them.
    IntercambioOcasional = datos;
    ContextoOcasional = contexto;
    {
        FRMDatos99 dialogo(QApplication::activeWindow());
        dialogo.exec();
    }
    // The result of exec is not needed: these texts change in the exchange only when acepto runs,
    // so a cancelled dialog gives back the ones that were sent, trimmed.
    const DatosOcasional &d = IntercambioOcasional;
    datos.RazonSocial = d.RazonSocial.trimmed();
    datos.Direccion = d.Direccion.trimmed();
    datos.Localidad = d.Localidad.trimmed();
    datos.CodPostal = d.CodPostal.trimmed();
    datos.Cuit = d.Cuit.trimmed();
    datos.IngrBrutos = d.IngrBrutos.trimmed();
    datos.DireEnt = d.DireEnt.trimmed();
    datos.LocEnt = d.LocEnt.trimmed();
    datos.CPOEnt = d.CPOEnt.trimmed();
    datos.Provincia = d.Provincia.trimmed();
    datos.Pais = d.Pais.trimmed();
    // Only a stock movement takes the code and seller of the party that was copied. In the other
    // contexts the caller keeps its own code, even if the boxes were filled from another customer.
    if (contexto == QLatin1String("R")) {
        datos.Codigo = d.Codigo.trimmed();
        datos.Vendedor = d.Vendedor.trimmed();
    }
}

} // namespace RutinasDorsel
