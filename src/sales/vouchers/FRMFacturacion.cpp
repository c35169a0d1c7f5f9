#include "FRMFacturacion.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMContrasenia.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;

QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

Campos::Campo C(const char *nombre, const char *etiqueta, Tipo tipo, const char *mascara = "")
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = U(etiqueta),
            .tipo = tipo,
            .mascara = QString::fromLatin1(mascara),
            .modos = Campos::kSiempre};
}

Campos::Campo T(const char *nombre, const char *etiqueta, int largo, bool alLado = false)
{
    Campos::Campo c = C(nombre, etiqueta, Tipo::Texto);
    c.largo = largo;
    c.alLado = alLado;
    return c;
}

// The customer's code in Paraguay stays for the next voucher.
bool EnParaguay()
{
    return DatosGenerales.PAIS == QLatin1String("P");
}

} // namespace

FRMFacturacion::FRMFacturacion(QWidget *padre)
    : QWidget(padre), PNLCabeza(new QFrame), TBLDatos(new QTabWidget), LabelX(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMFacturacion"));
    setWindowTitle(U("Facturación Mayorista"));
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    TBLDatos->setObjectName(QStringLiteral("TBLDatos"));
    LabelX->setObjectName(QStringLiteral("LabelX"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    // The code, branch, customer and date on the left; the documents the voucher follows and
    // the acceptance beside them; the fiscal kind on the right.
    const auto derecha = [](Campos::Campo c, int bloque) {
        c.bloque = bloque;
        return c;
    };
    Campos::Campo fiscal = derecha(C("COMFiscal", "", Tipo::Combo), 2);
    fiscal.marco = QStringLiteral("Comprobante");
    std::vector<Campos::Campo> cabeza = {
        C("COMCodMovimiento", "Có&digo", Tipo::Combo),
        C("COMSucursal", "&Sucursal", Tipo::Combo),
        T("TXTProveedor", "C&liente", 7),
        C("TXTFecEmision", "&Fecha de Emisión", Tipo::Fecha),
        derecha(T("TXTNumeroS", "&Pedido", 4), 1),
        derecha(T("TXTNumero", "", 8, true), 1),
        derecha(T("TXTRemitoS", "&Remito", 4), 1),
        derecha(T("TXTRemito", "", 8, true), 1),
        derecha(T("TXTAplicacionS", "Ap&licación", 4), 1),
        derecha(T("TXTAplicacion", "", 8, true), 1),
        derecha(C("CMDContinuar", "Ac&eptar", Tipo::Boton), 1),
        std::move(fiscal),
    };
    m_cabeza = std::make_unique<Campos::Tabla>(PNLCabeza, std::move(cabeza));
    auto *panel = new QVBoxLayout(PNLCabeza);
    panel->addLayout(m_cabeza->Disposicion());
    auto *nombre = new QLabel;
    nombre->setObjectName(QStringLiteral("LBLTexto0"));
    auto *letra = new QHBoxLayout;
    letra->addWidget(nombre, 1);
    letra->addWidget(LabelX);
    panel->addLayout(letra);

    const auto moneda = [](Campos::Campo c) {
        c.marco = QStringLiteral("Moneda");
        return c;
    };
    // The extra text has a caption of its own, which some installations set.
    Campos::Campo lugParami = derecha(T("TXTLugParami", "", 40), 1);
    lugParami.etiqueta = QStringLiteral(" ");
    std::vector<Campos::Campo> pestanias = {
        moneda(C("OPTMonedaO", "&Origen", Tipo::Opciones)),
        moneda(C("OPTMonedaImp", "I&mpresión", Tipo::Opciones)),
        C("TXTCotizacion", "Coti&zación", Tipo::Numero, "#####0.0000"),
        C("COMCondCompra", "C&ondición de Venta", Tipo::Combo),
        C("TXTFecVencimiento", "Fecha de &Vencimiento", Tipo::Fecha),
        C("COMVendedor", "&Vendedor", Tipo::Combo),
        C("TXTComision", "% C&omision", Tipo::Numero, "##0.00"),
        C("COMTransporte", "T&ransporte", Tipo::Combo),
        C("COMOperacion", "Tipo de &Operación", Tipo::Combo),
        derecha(C("TXTPMP", "% Act&ualización", Tipo::Numero, "##0.00"), 1),
        derecha(C("TXTBonif1", "&Bonificación 1", Tipo::Numero, "##0.00"), 1),
        derecha(C("TXTBonif2", "&Bonificación 2", Tipo::Numero, "##0.00"), 1),
        derecha(T("TXTNroReferencia", "&Número Referencia", 20), 1),
        derecha(T("TXTLugarEnt", "&Lugar de Entrega", 40), 1),
        std::move(lugParami),
        derecha(C("OPTTipoFacturacion", "Tipo de Facturación", Tipo::Opciones), 1),
        derecha(C("OPTFlete", "Frete por conta", Tipo::Opciones), 1),
    };
    for (Campos::Campo &c : pestanias)
        c.pestania = U("Datos de &Cabecera");
    for (Campos::Campo c :
         {C("COMTipoExportacion", "&Tipo de Exportación", Tipo::Combo),
          C("COMIncoterms", "Cláusula de &Venta", Tipo::Combo),
          T("TXTDespacho", "Código de Despacho o Permiso de Embarque", 20),
          C("COMPaisEnt", "País de destino de la mercadería", Tipo::Combo),
          C("CMDVerificarPermiso", "Verificar el Permiso de Embarque", Tipo::Boton)}) {
        c.pestania = U("E&xportación");
        pestanias.push_back(std::move(c));
    }
    m_datos = std::make_unique<Campos::Tabla>(this, std::move(pestanias), TBLDatos);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(PNLCabeza);
    todo->addWidget(TBLDatos, 1);
    todo->addLayout(botones);

    for (const auto &[opcion, textos] :
         {std::pair{"OPTMonedaO", QStringList{U("Local"), U("Extranjera")}},
          std::pair{"OPTMonedaImp", QStringList{U("Local"), U("Extranjera")}},
          std::pair{"OPTTipoFacturacion", QStringList{U("Mano de Obra"), U("Venta")}},
          std::pair{"OPTFlete", QStringList{U("Emitente"), U("Destinatario")}}}) {
        auto *o = m_datos->Control<ListaOpciones>(QString::fromLatin1(opcion));
        for (const QString &t : textos)
            o->AddItem(t);
        o->setListIndex(0);
    }
    for (const char *oculto : {"TXTComision", "TXTLugParami", "OPTTipoFacturacion", "OPTFlete"})
        m_datos->Oculto(QString::fromLatin1(oculto));
    RutinasGenerales::PongoAyudaBusqueda(
        QStringLiteral("C"), *m_cabeza->Control<QLineEdit>(QStringLiteral("TXTProveedor")));

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    m_comprobante.opciones =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("FC"), PerfilUsuario);

    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMTransporte"),
                                    QStringLiteral("07"), 3, 30, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMCondCompra"),
                                    QStringLiteral("08"), 2, 20, QStringLiteral("V"));
    RutinasSarvel::CargoComboVendedores(*control<ComboMultiColumna>("COMVendedor"));
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMOperacion"),
                                    QStringLiteral("24"), 2, 20, QString());
    RutinasDorsel::CargoComboIncoterms(*control<ComboMultiColumna>("COMIncoterms"));
    RutinasDorsel::CargoComboTipoExportacion(*control<ComboMultiColumna>("COMTipoExportacion"));
    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    RutinasDorsel::CargoComboTablas(
        *sucursal, QStringLiteral("26"), 4, 20,
        DatosGenerales.HabilitarFE == QLatin1String("S") ? QString() : QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));

    auto *codigo = control<ComboMultiColumna>("COMCodMovimiento");
    RespuestaConsulta = SesionFacturacion::TiposPermitidos(m_comprobante.opciones);
    RutinasDorsel::CargoComboTablas(*codigo, QStringLiteral("12"), 2, 15, QStringLiteral("FAC"));
    RutinasDorsel::QuitoItemsRestringidos(*codigo, QStringLiteral("C"), 2);
    RespuestaConsulta.clear();

    // The fiscal kind is kept by its letter, after the caption; the whole list, since the
    // voucher may be a non-fiscal or an electronic one.
    auto *tipoFiscal = control<ComboMultiColumna>("COMFiscal");
    tipoFiscal->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    RutinasDorsel::CargoComboTipoFiscal(*tipoFiscal, true, DatosGenerales.PAIS);
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMPaisEnt"), QStringLiteral("28"),
                                    3, 30, QString());

    const QDate trabajo = DatosGenerales.FechaTrabajo;
    control<EditFecha>("TXTFecEmision")->setValor(trabajo);
    control<EditFecha>("TXTFecVencimiento")->setValor(QDate::currentDate());
    double cotizacion = 0;
    double segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(trabajo.toString(QStringLiteral("yyyyMMdd")), cotizacion,
                                        segunda, funcion);
    control<EditNumero>("TXTCotizacion")->setValor(cotizacion);

    LimpioComprobante();
    CaptionsDelPais();
    CaptionsDeLaInstalacion();

    // Each code chosen brings its branch and its boxes; the first one, selected as the window
    // loads, does so too.
    connect(codigo, &QComboBox::currentIndexChanged, this, [this] { CambioCodigo(); });
    if (codigo->ListIndex() >= 0)
        CambioCodigo();
    resize(1000, 600);
}

FRMFacturacion::~FRMFacturacion() = default;

QWidget *FRMFacturacion::Control(const QString &nombre) const
{
    if (QWidget *c = m_cabeza->Control(nombre))
        return c;
    return m_datos->Control(nombre);
}

void FRMFacturacion::CambioCodigo()
{
    auto *codigo = control<ComboMultiColumna>("COMCodMovimiento");
    const QString valor = codigo->Valor().trimmed();
    if (valor.isEmpty())
        return;
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMSucursal"),
                                  RutinasDorsel::LeoSucursalSugerida(valor));
    SesionFacturacion::CodigoMovimiento leido;
    if (!SesionFacturacion::LeoCodigoMovimiento(valor, leido))
        return;
    m_comprobante.codigo = leido;
    if (leido.condicionVenta.size() > 1)
        RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMCondCompra"),
                                      leido.condicionVenta);
    auto *moneda = control<ListaOpciones>("OPTMonedaO");
    const bool fija =
        leido.monedaOrigen == QLatin1String("L") || leido.monedaOrigen == QLatin1String("E");
    moneda->setListIndex(leido.monedaOrigen == QLatin1String("E") ? 1 : 0);
    moneda->setEnabled(!fija);
    AplicoCajas(
        SesionFacturacion::CajasDelCodigo(CajasActuales(), leido, m_comprobante.opciones,
                                          DatosGenerales.FacSoloPedidos == QLatin1String("S")));
}

SesionFacturacion::Cajas FRMFacturacion::CajasActuales() const
{
    const auto caja = [this](const char *nombre) {
        return SesionFacturacion::Caja{control<QLineEdit>(nombre)->isEnabled(), false};
    };
    return {caja("TXTNumero"), caja("TXTRemito"), caja("TXTAplicacion")};
}

void FRMFacturacion::AplicoCajas(const SesionFacturacion::Cajas &cajas)
{
    const auto aplico = [this](const SesionFacturacion::Caja &caja, const char *sucursal,
                               const char *numero) {
        for (const char *nombre : {sucursal, numero}) {
            auto *campo = control<QLineEdit>(nombre);
            if (caja.vaciada)
                campo->clear();
            campo->setEnabled(caja.habilitada);
        }
    };
    aplico(cajas.pedido, "TXTNumeroS", "TXTNumero");
    aplico(cajas.remito, "TXTRemitoS", "TXTRemito");
    aplico(cajas.aplicacion, "TXTAplicacionS", "TXTAplicacion");
}

void FRMFacturacion::LimpioComprobante()
{
    if (!EnParaguay())
        control<QLineEdit>("TXTProveedor")->clear();
    for (const char *nombre :
         {"TXTNumeroS", "TXTNumero", "TXTAplicacionS", "TXTAplicacion", "TXTRemitoS", "TXTRemito",
          "TXTLugarEnt", "TXTNroReferencia", "TXTDespacho", "TXTLugParami"})
        control<QLineEdit>(nombre)->clear();
    for (const char *nombre : {"TXTPMP", "TXTBonif1", "TXTBonif2"})
        control<EditNumero>(nombre)->setValor(0);
    control<ListaOpciones>("OPTMonedaO")->setListIndex(0);
    control<ListaOpciones>("OPTMonedaImp")->setListIndex(0);
    control<ListaOpciones>("OPTMonedaImp")->setEnabled(true);
    LabelX->clear();
    findChild<QLabel *>(QStringLiteral("LBLTexto0"))->clear();

    PNLCabeza->setEnabled(true);
    TBLDatos->setCurrentIndex(0);
    TBLDatos->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setEnabled(true);

    SesionFacturacion::LimpioComprobante(m_comprobante);

    for (const char *nombre : {"COMCondCompra", "OPTMonedaO", "TXTBonif1", "TXTBonif2", "TXTPMP",
                               "TXTCotizacion", "COMVendedor", "COMOperacion", "COMFiscal"})
        Control(QString::fromLatin1(nombre))->setEnabled(true);
    const QString &o = m_comprobante.opciones;
    control<EditFecha>("TXTFecEmision")->setEnabled(o.mid(21, 1) != QLatin1String("S"));
    control<EditFecha>("TXTFecVencimiento")->setEnabled(o.mid(22, 1) != QLatin1String("S"));
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMFiscal"), QStringLiteral("N"));
    RutinasDorsel::FijoVendedorUsuario(*control<ComboMultiColumna>("COMVendedor"));
}

void FRMFacturacion::CaptionsDelPais()
{
    const QString &pais = DatosGenerales.PAIS;
    if (pais.isEmpty() || !QStringLiteral("PMBURZ").contains(pais))
        return;
    // Outside Argentina and Chile no fiscal kind is chosen: the letter takes its place.
    m_cabeza->Oculto(QStringLiteral("COMFiscal"));
    if (pais == QLatin1String("Z")) {
        auto *volumenes = control<EditNumero>("TXTComision");
        m_datos->Etiqueta(QStringLiteral("TXTComision"))->setText(U("Quantidade Volumes"));
        volumenes->setFmtDecDigits(0);
        volumenes->show();
        m_datos->Etiqueta(QStringLiteral("TXTComision"))->show();
        control<ListaOpciones>("OPTFlete")->show();
        m_datos->Etiqueta(QStringLiteral("OPTFlete"))->show();
    }
}

void FRMFacturacion::CaptionsDeLaInstalacion()
{
    const QString &m = DatosGenerales.NMOD;
    QLabel *comision = m_datos->Etiqueta(QStringLiteral("TXTComision"));
    QLabel *extra = m_datos->Etiqueta(QStringLiteral("TXTLugParami"));
    auto *lugParami = control<QLineEdit>("TXTLugParami");
    const auto muestro = [](QWidget *a, QWidget *b) {
        a->show();
        b->show();
    };
    if (m == QLatin1String("BOKS")) {
        comision->setText(QStringLiteral("Cantidad de Paquetes"));
        control<EditNumero>("TXTComision")->setFmtDecDigits(0);
        muestro(comision, Control(QStringLiteral("TXTComision")));
    } else if (m == QLatin1String("KURV")) {
        control<EditNumero>("TXTBonif1")->setReadOnly(true);
        m_datos->Oculto(QStringLiteral("TXTBonif2"));
        m_datos->Etiqueta(QStringLiteral("TXTBonif1"))->setText(U("Bonificación"));
    } else if (m == QLatin1String("SKEW")) {
        muestro(extra, lugParami);
    } else if (m == QLatin1String("QOTU")) {
        muestro(comision, Control(QStringLiteral("TXTComision")));
    } else if (m == QLatin1String("GOPV")) {
        control<QLineEdit>("TXTLugarEnt")->setMaxLength(120);
    } else if (m == QLatin1String("SUSF")) {
        extra->setText(QStringLiteral("Leyenda"));
        lugParami->setMaxLength(15);
        muestro(extra, lugParami);
    } else if (m == QLatin1String("DULI")) {
        muestro(m_datos->Etiqueta(QStringLiteral("OPTTipoFacturacion")),
                Control(QStringLiteral("OPTTipoFacturacion")));
    } else if (m == QLatin1String("MEGO")) {
        // The customer's telephones go there, only to be read.
        extra->setText(QStringLiteral("Telefonos"));
        lugParami->setReadOnly(true);
        muestro(extra, lugParami);
    }
}

void FRMFacturacion::closeEvent(QCloseEvent *evento)
{
    if (SesionFacturacion::CierrePideAprobacion(m_comprobante,
                                                control<QLineEdit>("TXTProveedor")->text())) {
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("C");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("MA");
        if (!FRMContrasenia::Muestro(this)) {
            evento->ignore();
            return;
        }
    }
    QWidget::closeEvent(evento);
}
