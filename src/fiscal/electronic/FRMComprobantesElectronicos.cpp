#include "FRMComprobantesElectronicos.h"

#include "AFIPWSConsultas.h"
#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClsCtacliWSFE.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Comprobantes Electrónicos");

const QStringList kTiposFactura{
    QStringLiteral("01;Facturas A"),
    QStringLiteral("02;Notas de Débito A"),
    QStringLiteral("03;Notas de Crédito A"),
    QStringLiteral("04;RECIBOS A"),
    QStringLiteral("05;Notas de Venta al contado A"),
    QStringLiteral("06;Facturas B"),
    QStringLiteral("07;Notas de Débito B"),
    QStringLiteral("08;Notas de Crédito B"),
    QStringLiteral("09;RECIBOS B"),
    QStringLiteral("10;Notas de Venta al contado B"),
    QStringLiteral("39;Otros comprobantes A que cumplan con la R.G. N° 3419"),
    QStringLiteral("40;Otros comprobantes B que cumplan con la R.G. N° 3419"),
    QStringLiteral("60;Cuenta de Venta y Líquido producto A"),
    QStringLiteral("61;Cuenta de Venta y Líquido producto B"),
    QStringLiteral("63;Liquidación A"),
    QStringLiteral("64;Liquidación B")};
const QStringList kTiposExportacion{QStringLiteral("19;Facturas E"),
                                    QStringLiteral("20;Notas de Débito E"),
                                    QStringLiteral("21;Notas de Crédito E")};

void llenoTipos(ComboMultiColumna &c, const QStringList &tipos)
{
    c.Clear();
    c.ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    for (const QString &t : tipos)
        c.AddItem(t);
    c.setListIndex(0);
}

// The branches whose FUNCION has "S" at the position, after "No Aplicable" with no code.
void llenoSucursales(ComboMultiColumna &c, int posicion)
{
    c.Clear();
    c.ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    c.AddItem(QStringLiteral(";No Aplicable"));
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("TABLAS.CLAVE,TABLAS.FUNCION"),
                                   QStringLiteral("SI261"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
        if (f.at(posicion - 1) == QLatin1Char('S'))
            c.AddItem(rst.Texto(QStringLiteral("CLAVE")).mid(5, 4) + QLatin1Char(';') +
                      f.left(20).trimmed());
    }
    c.setListIndex(0);
}

} // namespace

FRMComprobantesElectronicos::FRMComprobantesElectronicos(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMComprobantesElectronicos"));
    setWindowTitle(kTitulo);
    // What the general data hold now is what a cancel puts back; the screen shows what is
    // stored.
    m_alCargar.modo = DatosGenerales.WSModo.trimmed();
    m_alCargar.certificado = DatosGenerales.WSCertificado;
    m_alCargar.clave = DatosGenerales.WSCertificadoPassword;
    m_alCargar.cambioHorario = DatosGenerales.WSCambioHorario;
    const AjustesElectronicos guardados = AjustesElectronicos::Leo();
    m_pestanias = new QTabWidget(this);
    m_pestanias->setObjectName(QStringLiteral("SSIndexTab1"));
    using Campos::Tipo;
    const QString remitos = QStringLiteral("Remitos Electrónicos");
    const QString factura = QStringLiteral("Factura Electrónica");
    const QString consultas = QStringLiteral("Consultas");
    const QString registro = QStringLiteral("Pedidos de C.A.E.");
    const QString servicio = QStringLiteral("Web Service");
    const auto boton = [](const char *nombre, const QString &texto, const QString &pestania,
                          bool alLado = false) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = texto,
                             .tipo = Tipo::Boton,
                             .alLado = alLado,
                             .pestania = pestania};
    };
    m_registro = new BrowseGrid(this);
    m_registro->setObjectName(QStringLiteral("Tabla"));
    m_devuelto = new QTextEdit(this);
    m_devuelto->setObjectName(QStringLiteral("TXTXMLDevuelto"));
    m_devuelto->setReadOnly(true);
    m_campos = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campos::Campo>{
            {.nombre = QStringLiteral("TXTPathRemElect"),
             .etiqueta = QStringLiteral("&Carpeta de los Remitos Electrónicos"),
             .largo = 100,
             .pestania = remitos},
            {.nombre = QStringLiteral("COMSucursal0"),
             .etiqueta = QStringLiteral("Punto de Venta Comprobantes 'A' y 'B'"),
             .tipo = Tipo::Combo,
             .pestania = factura},
            {.nombre = QStringLiteral("COMSucursal1"),
             .etiqueta = QStringLiteral("Punto de Venta Comprobantes 'E'"),
             .tipo = Tipo::Combo,
             .pestania = factura},
            {.nombre = QStringLiteral("CHKHabilitarFE"),
             .etiqueta = QStringLiteral("Habilitar la Facturación Electrónica"),
             .tipo = Tipo::Casilla,
             .pestania = factura},
            {.nombre = QStringLiteral("CHKServicios"),
             .etiqueta = QStringLiteral("Prestaciones de Servicios"),
             .tipo = Tipo::Casilla,
             .pestania = factura},
            {.nombre = QStringLiteral("CHKAcumularArticulos"),
             .etiqueta = QStringLiteral("Ac&umular Artículos"),
             .tipo = Tipo::Casilla,
             .pestania = factura},
            {.nombre = QStringLiteral("CHKWS"),
             .etiqueta = QStringLiteral("Consumir Web Service (Requiere Instalar el Certificado "
                                        "otorgado por la AFIP)"),
             .tipo = Tipo::Casilla,
             .pestania = factura},
            {.nombre = QStringLiteral("OPTWSModo"),
             .etiqueta = QStringLiteral("&Modo de Funcionamiento"),
             .tipo = Tipo::Opciones,
             .letras = QStringLiteral("PT"),
             .marco = servicio,
             .pestania = factura},
            {.nombre = QStringLiteral("TXTCertificado"),
             .etiqueta = QStringLiteral("C&ertificado"),
             .largo = 100,
             .marco = servicio,
             .pestania = factura},
            Campos::Campo{.nombre = QStringLiteral("CMDArchivo"),
                          .etiqueta = QStringLiteral("...."),
                          .tipo = Tipo::Boton,
                          .alLado = true,
                          .marco = servicio,
                          .pestania = factura},
            {.nombre = QStringLiteral("TXTContrasenaCertificado"),
             .etiqueta = QStringLiteral("Contraseña del Certificado"),
             .tipo = Tipo::Clave,
             .marco = servicio,
             .pestania = factura},
            {.nombre = QStringLiteral("SPNCambioHorario"),
             .etiqueta = QStringLiteral("Cambio de &Horario"),
             .tipo = Tipo::Giro,
             .marco = servicio,
             .pestania = factura},
            {.nombre = QStringLiteral("COMCodigoAFIP0"),
             .etiqueta = QStringLiteral("Tipo de Comprobante"),
             .tipo = Tipo::Combo,
             .pestania = consultas},
            boton("CMDDummy0", QStringLiteral("Verificación básica de funcionamiento"), consultas),
            boton("CMDUltNroRequest0", QStringLiteral("Consultar Ultimo Número ID de Lote "),
                  consultas, true),
            boton("CMDRecuperaLastCMPRequest0",
                  QStringLiteral("Consultar Ultimo Número de Comprobante"), consultas, true),
            {.nombre = QStringLiteral("COMCodigoAFIP1"),
             .etiqueta = QStringLiteral("Tipo de Comprobante de Exportación"),
             .tipo = Tipo::Combo,
             .pestania = consultas},
            boton("CMDDummy1", QStringLiteral("Verificación básica de funcionamiento"), consultas),
            boton("CMDUltNroRequest1", QStringLiteral("Consultar Ultimo Número ID de Lote "),
                  consultas, true),
            boton("CMDRecuperaLastCMPRequest1",
                  QStringLiteral("Consultar Ultimo Número de Comprobante"), consultas, true),
            boton("CMDOtras", QStringLiteral("Otras Consultas ...."), consultas),
            {.nombre = QStringLiteral("TXTID"),
             .etiqueta = QStringLiteral("&ID"),
             .pestania = registro},
            {.nombre = QStringLiteral("TXTComprobanteS"),
             .etiqueta = QStringLiteral("Comprobante"),
             .largo = 4,
             .alLado = true,
             .pestania = registro},
            {.nombre = QStringLiteral("TXTComprobante"),
             .largo = 8,
             .alLado = true,
             .pestania = registro},
            {.nombre = QStringLiteral("COMCodigoAFIP2"),
             .etiqueta = QStringLiteral("Tipo"),
             .tipo = Tipo::Combo,
             .alLado = true,
             .pestania = registro},
            boton("CMDConsultarCAEEmitido", QStringLiteral("Consultar"), registro, true),
        },
        m_pestanias);

    m_aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addWidget(m_pestanias);
    todo->addLayout(botones);

    // The log's grid above its fields and the answer below them, the page's whole width.
    if (auto *v = qobject_cast<QVBoxLayout *>(m_campos->Pagina(registro)->layout())) {
        v->insertWidget(0, m_registro, 2);
        v->addWidget(m_devuelto, 1);
    }
    auto *modo = m_campos->Control<ListaOpciones>(QStringLiteral("OPTWSModo"));
    modo->AddItem(QStringLiteral("Producción"));
    modo->AddItem(QStringLiteral("Testing"));
    modo->setMaximumHeight(modo->sizeHint().height());
    auto *giro = m_campos->Control<QSpinBox>(QStringLiteral("SPNCambioHorario"));
    giro->setRange(AjustesElectronicos::kCambioMinimo, AjustesElectronicos::kCambioMaximo);
    giro->setMaximumWidth(giro->fontMetrics().horizontalAdvance(QStringLiteral("-000000")) * 2);
    llenoSucursales(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal0")), 35);
    llenoSucursales(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal1")), 36);
    llenoTipos(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigoAFIP0")),
               kTiposFactura);
    llenoTipos(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigoAFIP1")),
               kTiposExportacion);
    llenoTipos(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigoAFIP2")),
               kTiposFactura);
    m_campos->Control(QStringLiteral("TXTComprobante"))->setEnabled(false);
    m_campos->Control(QStringLiteral("COMCodigoAFIP2"))->setEnabled(false);
    for (const char *c : {"ID", "LETRA", "COMPROBANTE", "CODIGO", "CODIGOAFIP", "RESULTADO",
                          "MOTIVO", "REPROCESO", "FECHAALTA", "USUARIO", "COMPUTADORA",
                          "CODIGOERROR", "DESCRIPCIONERROR", "XMLENVIADO", "XMLDEVUELTO"})
        m_registro->AgregoColumna({.DataField = QLatin1String(c),
                                   .Caption = QLatin1String(c),
                                   .Width = QLatin1String(c) == QLatin1String("FECHAALTA") ? 2200
                                            : QLatin1String(c) == QLatin1String("COMPROBANTE")
                                                ? 1700
                                                : 1200});
    m_estadoRegistro.grilla = m_registro;
    m_estadoRegistro.conexion = ConexionGestionData.get();
    m_estadoRegistro.nombre = QStringLiteral("Pedidos de CAE");
    m_estadoRegistro.select = QStringLiteral(
        "SELECT ID,LETRA,COMPROBANTE,CODIGO,CODIGOAFIP,RESULTADO,MOTIVO,REPROCESO,FECHAALTA,"
        "USUARIO,COMPUTADORA,CODIGOERROR,DESCRIPCIONERROR,XMLENVIADO,XMLDEVUELTO FROM AFIPWSFE");
    m_estadoRegistro.where = QStringLiteral(" WHERE (LETRA='A' OR LETRA='B') AND MODO=?");
    // The row's key last, so that every page of the grid reads in one order.
    m_estadoRegistro.orden =
        QStringLiteral(" ORDER BY FECHAALTA DESC,LETRA,COMPROBANTE DESC,CODIGOAFIP,ID");
    RutinasGrilla::ConectoGrilla(*this, m_estadoRegistro);

    muestro(guardados);
    m_pestanias->setCurrentIndex(0);
    RutinasGenerales::InicializoFormulario(this);

    QString usuario;
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("DG"), PerfilUsuario)
            .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    m_aceptar->setEnabled(bloqueos.at(1) != QLatin1Char('S'));

    connect(m_campos->Control<QCheckBox>(QStringLiteral("CHKWS")), &QCheckBox::toggled, this,
            [this] { habilitoServicio(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { acepto(); });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (int i = 0; i < 2; ++i) {
        for (const char *b : {"CMDDummy", "CMDUltNroRequest", "CMDRecuperaLastCMPRequest"}) {
            auto *p = m_campos->Control<QPushButton>(QLatin1String(b) + QString::number(i));
            connect(p, &QPushButton::clicked, this, [this, b, i] { diagnostico(b, i); });
        }
    }
    connect(m_campos->Control<QPushButton>(QStringLiteral("CMDArchivo")), &QPushButton::clicked,
            this, [this] {
                Dialogos::Eleccion e{
                    QStringLiteral("Certificado digital"),
                    {},
                    {},
                    QStringLiteral("Certificados (*.p12 *.pfx *.pem *.crt);;Todos (*)")};
                if (const auto archivo = Dialogos::ElijoArchivo(e))
                    m_campos->setValor(QStringLiteral("TXTCertificado"), *archivo);
            });
    connect(m_campos->Control<QPushButton>(QStringLiteral("CMDOtras")), &QPushButton::clicked, this,
            [this] {
                EnPantalla().AplicoAlServicio();
                Ventanas::AbroDialogo(this, QStringLiteral("FRMComprobantesElectronicosII"));
            });
    connect(m_campos->Control<QPushButton>(QStringLiteral("CMDConsultarCAEEmitido")),
            &QPushButton::clicked, this, [this] { consultoEmitido(); });
    connect(m_pestanias, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 3)
            cargoRegistro();
    });
    connect(m_registro, &BrowseGrid::FilaActualCambiada, this,
            [this](int fila) { elijoFila(fila); });
    connect(m_registro->Vista(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) {
                m_devuelto->setPlainText(m_registro->Texto(i.row(), i.column()));
            });
}

FRMComprobantesElectronicos::~FRMComprobantesElectronicos() = default;

void FRMComprobantesElectronicos::muestro(const AjustesElectronicos &a)
{
    m_campos->setValor(QStringLiteral("TXTPathRemElect"), a.carpetaRemitos);
    m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal0"))->setValor(a.sucursalFE);
    m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal1"))->setValor(a.sucursalFEX);
    for (const auto &[nombre, valor] :
         {std::pair{"CHKHabilitarFE", a.habilitar}, std::pair{"CHKServicios", a.servicios},
          std::pair{"CHKAcumularArticulos", a.acumular}, std::pair{"CHKWS", a.usarWS}})
        m_campos->Control<QCheckBox>(QLatin1String(nombre))->setChecked(valor);
    m_campos->Control<ListaOpciones>(QStringLiteral("OPTWSModo"))
        ->setListIndex(a.modo == QLatin1String("P") ? 0 : 1);
    m_campos->setValor(QStringLiteral("TXTCertificado"), a.certificado);
    m_campos->setValor(QStringLiteral("TXTContrasenaCertificado"), a.clave);
    m_campos->Control<QSpinBox>(QStringLiteral("SPNCambioHorario"))->setValue(a.cambioHorario);
    habilitoServicio();
}

AjustesElectronicos FRMComprobantesElectronicos::EnPantalla() const
{
    AjustesElectronicos a;
    a.carpetaRemitos = m_campos->Valor(QStringLiteral("TXTPathRemElect")).toString().trimmed();
    a.sucursalFE = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal0"))->Valor();
    a.sucursalFEX = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal1"))->Valor();
    a.habilitar = m_campos->Control<QCheckBox>(QStringLiteral("CHKHabilitarFE"))->isChecked();
    a.servicios = m_campos->Control<QCheckBox>(QStringLiteral("CHKServicios"))->isChecked();
    a.acumular = m_campos->Control<QCheckBox>(QStringLiteral("CHKAcumularArticulos"))->isChecked();
    a.usarWS = m_campos->Control<QCheckBox>(QStringLiteral("CHKWS"))->isChecked();
    a.modo = m_campos->Control<ListaOpciones>(QStringLiteral("OPTWSModo"))->ListIndex() == 0
                 ? QStringLiteral("P")
                 : QStringLiteral("T");
    a.certificado = m_campos->Valor(QStringLiteral("TXTCertificado")).toString().trimmed();
    a.clave = m_campos->Control<EditTexto>(QStringLiteral("TXTContrasenaCertificado"))->text();
    a.cambioHorario = m_campos->Control<QSpinBox>(QStringLiteral("SPNCambioHorario"))->value();
    return a;
}

void FRMComprobantesElectronicos::habilitoServicio()
{
    const bool ws = m_campos->Control<QCheckBox>(QStringLiteral("CHKWS"))->isChecked();
    for (const char *c : {"TXTCertificado", "CMDArchivo", "TXTContrasenaCertificado", "OPTWSModo",
                          "SPNCambioHorario", "TXTID", "TXTComprobanteS", "CMDConsultarCAEEmitido"})
        m_campos->Control(QLatin1String(c))->setEnabled(ws);
    m_registro->setEnabled(ws);
    m_devuelto->setEnabled(ws);
    m_pestanias->setTabEnabled(2, ws);
    m_pestanias->setTabEnabled(3, ws);
}

void FRMComprobantesElectronicos::acepto()
{
    QString usuario;
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("DG"), PerfilUsuario)
            .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    if (RutinasGenerales::VerificoInhabilitacion(2, bloqueos))
        return;
    const AjustesElectronicos a = EnPantalla();
    if (a.habilitar && a.sucursalFE.isEmpty() && a.sucursalFEX.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Seleccione el punto de venta para los comprobantes clase "
                                        "'A' y/o 'B' o 'E' según sea su situación ante el fisco."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        m_pestanias->setCurrentIndex(1);
        m_campos->Control(QStringLiteral("COMSucursal0"))->setFocus();
        return;
    }
    if (a.habilitar && a.usarWS && a.certificado.isEmpty()) {
        Dialogos::MsgBox(
            QStringLiteral("Falta ingresar el certificado digital otorgado por la AFIP"),
            Dialogos::Icono::Exclamacion, kTitulo);
        m_pestanias->setCurrentIndex(1);
        m_campos->Control(QStringLiteral("TXTCertificado"))->setFocus();
        return;
    }
    m_pestanias->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cancelar->setEnabled(false);
    if (!a.Grabo()) {
        // The record layer has said why; what is on screen stays to be saved again.
        m_pestanias->setEnabled(true);
        m_aceptar->setEnabled(true);
        m_cancelar->setEnabled(true);
        return;
    }
    m_aceptado = true;
    accept();
}

void FRMComprobantesElectronicos::done(int resultado)
{
    // Cancelled (or closed from its box): what the diagnostic buttons put into the general data
    // goes back to what it was at load.
    if (!m_aceptado) {
        AjustesElectronicos vuelta = EnPantalla();
        vuelta.modo = m_alCargar.modo;
        vuelta.certificado = m_alCargar.certificado;
        vuelta.clave = m_alCargar.clave;
        vuelta.cambioHorario = m_alCargar.cambioHorario;
        vuelta.AplicoAlServicio();
    }
    QDialog::done(resultado);
}

void FRMComprobantesElectronicos::diagnostico(const char *boton, int indice)
{
    EnPantalla().AplicoAlServicio();
    auto *p = m_campos->Control<QPushButton>(QLatin1String(boton) + QString::number(indice));
    p->setEnabled(false);
    const QString b = QLatin1String(boton);
    if (b == QLatin1String("CMDDummy")) {
        if (Dialogos::MsgBox(
                QStringLiteral("Esta opción solo verifica la conectividad y el correcto "
                               "funcionamiento de los Web Services de la AFIP, no indica que usted "
                               "este autorizado y/o registrado para consumir los Web Service de "
                               "Factura Electrónica.\r\n\r\nLa comunicación con los Web Services "
                               "de la AFIP utilizan el protocolo TCP y el puerto(Port) 443. Si "
                               "esta utilizando firewalls debe habilitar el protocolo TCP y el "
                               "puerto 443.\r\n\r\nEsta seguro que desea hacer la verificación "
                               "básica de funcionamiento ?."),
                Dialogos::Icono::Pregunta, QStringLiteral("FEDummy"), Dialogos::Botones::SiNo,
                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            if (indice == 0)
                AFIPWS::ConsultoEstadoServicio(true);
            else
                AFIPWS::ConsultoEstadoServicioExportacion(true);
        }
    } else if (b == QLatin1String("CMDUltNroRequest")) {
        qint64 id = 0;
        if (indice == 0)
            AFIPWS::UltimoIdLote(true, id);
        else
            AFIPWS::UltimoIdLoteExportacion(true, id);
    } else {
        const QString sucursal = m_campos
                                     ->Control<ComboMultiColumna>(QStringLiteral("COMSucursal") +
                                                                  QString::number(indice))
                                     ->Valor();
        const QString tipo = m_campos
                                 ->Control<ComboMultiColumna>(QStringLiteral("COMCodigoAFIP") +
                                                              QString::number(indice))
                                 ->Valor();
        QString numero, fecha;
        if (indice == 0)
            AFIPWS::UltimoComprobante(sucursal, tipo, true, numero);
        else
            AFIPWS::UltimoComprobanteExportacion(sucursal, tipo, true, numero, fecha);
    }
    p->setEnabled(true);
}

void FRMComprobantesElectronicos::cargoRegistro()
{
    m_estadoRegistro.valoresWhere = {RutinasBaseDatos::ValorTexto(DatosGenerales.WSModo.trimmed())};
    RutinasGrilla::AbroGrilla(*this, m_estadoRegistro);
    elijoFila(m_registro->FilaActual());
}

void FRMComprobantesElectronicos::elijoFila(int fila)
{
    const QString id = fila >= 0 ? m_registro->Texto(fila, 0).trimmed() : QString();
    const QString comprobante = id.isEmpty() ? QString() : m_registro->Texto(fila, 2).trimmed();
    m_campos->setValor(QStringLiteral("TXTID"), id);
    m_campos->setValor(QStringLiteral("TXTComprobanteS"), comprobante.left(4));
    m_campos->setValor(QStringLiteral("TXTComprobante"), comprobante.mid(4));
    m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigoAFIP2"))
        ->setValor(id.isEmpty() ? QString() : m_registro->Texto(fila, 4).trimmed());
}

void FRMComprobantesElectronicos::consultoEmitido()
{
    const QString id = m_campos->Valor(QStringLiteral("TXTID")).toString().trimmed();
    if (id.isEmpty()) {
        m_campos->Control(QStringLiteral("TXTID"))->setFocus();
        return;
    }
    EnPantalla().AplicoAlServicio();
    const int fila = m_registro->FilaActual();
    ClsCtacliWSFE r;
    r.Letra = fila >= 0 ? m_registro->Texto(fila, 1).trimmed() : QStringLiteral("A");
    r.NroReal = m_campos->Valor(QStringLiteral("TXTComprobanteS"))
                    .toString()
                    .trimmed()
                    .rightJustified(4, QLatin1Char('0')) +
                m_campos->Valor(QStringLiteral("TXTComprobante"))
                    .toString()
                    .trimmed()
                    .rightJustified(8, QLatin1Char('0'));
    r.CodigoAFIP = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigoAFIP2"))->Valor();
    m_devuelto->clear();
    QString respuesta;
    AFIPWS::ConsultoComprobanteEmitido(r, id.toInt(), respuesta);
    m_devuelto->setPlainText(respuesta.trimmed());
    m_devuelto->setFocus();
}
