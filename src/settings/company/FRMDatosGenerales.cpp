#include "FRMDatosGenerales.h"

#include "Auditoria.h"
#include "CargaDatosGenerales.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesPrograma.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "FilasDatosGenerales.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasSarvelIdentificadores.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCabeceras.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace EdicionDatosGenerales;
using FilasDatosGenerales::Codificacion;

const QString kTitulo = QStringLiteral("Datos Generales");
const QString kNoGenerar = QStringLiteral(";No Generar");

template <class T> T *nombrado(T *control, const QString &nombre)
{
    control->setObjectName(nombre);
    return control;
}

// A text field; with `cifras`, one that takes digits only, refusing anything else as typed.
EditTexto *texto(QWidget *padre, const QString &nombre, int largo, bool cifras = false)
{
    auto *t = nombrado(new EditTexto(padre), nombre);
    t->setMaxLength(largo);
    if (cifras)
        t->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(largo)), t));
    return t;
}

EditNumero *numero(QWidget *padre, const QString &nombre, int decimales)
{
    auto *n = nombrado(new EditNumero(padre), nombre);
    n->setFmtDecDigits(decimales);
    return n;
}

QCheckBox *casilla(QWidget *padre, const QString &nombre, const QString &titulo)
{
    return nombrado(new QCheckBox(titulo, padre), nombre);
}

QSpinBox *giro(QWidget *padre, const QString &nombre, int minimo, int maximo)
{
    auto *s = nombrado(new QSpinBox(padre), nombre);
    s->setRange(minimo, maximo);
    return s;
}

// A combo of "text;value" items (value column 1) or, with `columnaValor` 0, "code;name" ones.
ComboMultiColumna *combo(QWidget *padre, const QString &nombre, const QStringList &elementos,
                         int columnaValor = 1)
{
    auto *c = nombrado(new ComboMultiColumna(padre), nombre);
    c->ConfiguroColumnas(QStringLiteral(";"), columnaValor, false, 0);
    c->setColumnasVisibles(columnaValor == 1 ? 1 : 2);
    for (const QString &e : elementos)
        c->AddItem(e);
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    return c;
}

// The voucher codes of a kind, the "none" item first and chosen.
void llenoCodigos(ComboMultiColumna *c, const QString &tipo, std::optional<QChar> movimiento,
                  const QString &ninguno)
{
    c->Clear();
    c->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    c->setColumnasVisibles(2);
    if (!ninguno.isEmpty())
        c->AddItem(ninguno);
    for (const QString &codigo : CodigosDeTipo(tipo, movimiento))
        c->AddItem(codigo);
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

QGroupBox *marco(QWidget *padre, const QString &titulo, const QString &nombre = {})
{
    auto *g = new QGroupBox(titulo, padre);
    if (!nombre.isEmpty())
        g->setObjectName(nombre);
    new QFormLayout(g);
    return g;
}

QFormLayout *formaDe(QGroupBox *g)
{
    return static_cast<QFormLayout *>(g->layout());
}

const QStringList kSolicita = {
    QStringLiteral("Generar Sin Confirmar;G"), QStringLiteral("Solicitar Confirmación;C"),
    QStringLiteral("Solicitar Confirmación en Cada Comprobante;D"),
    QStringLiteral("Según el Usuario;U"), QStringLiteral("Según el Usuario en Cada Comprobante;V")};
const QStringList kRedondeo = {QStringLiteral("Para Arriba;+"), QStringLiteral("Para Abajo;-")};
const QStringList kCongela = {
    QStringLiteral("Si, Sin Confirmar;S"), QStringLiteral("No, Sin Confirmar;N"),
    QStringLiteral("Si, A Confirmar;SC"), QStringLiteral("No, A Confirmar;NC")};

// The lists whose default stands for a stored value they do not hold.
const QStringList kConValorPorDefecto = {
    QStringLiteral("COMSolicitaCnfRC"), QStringLiteral("COMSolicitaCnfOP"),
    QStringLiteral("COMDomEntrega"),    QStringLiteral("COMFRML"),
    QStringLiteral("COMFRME"),          QStringLiteral("COMCentralSucursal")};

// The eight exchange-difference combos: name, kind, caption.
struct Diferencia
{
    const char *nombre;
    const char *tipo;
};
constexpr Diferencia kDiferencias[] = {
    {"COMNCRLocal", "NC"}, {"COMNCRExt", "NC"}, {"COMNDRLocal", "ND"}, {"COMNDRExt", "ND"},
    {"COMNCOLocal", "CP"}, {"COMNCOExt", "CP"}, {"COMNDOLocal", "DP"}, {"COMNDOExt", "DP"}};

// The three structures: name prefix of the panels, of the names and digits.
struct Marco
{
    const char *titulo;
    const char *paneles;
    const char *nombres;
    int digitos;
};
constexpr Marco kMarcosNiveles[] = {{"Artículos", "LBLNivArtic", "TXTDescNivArt", 20},
                                    {"Clientes", "LBLNivClientes", "TXTDescNivCli", 7},
                                    {"Proveedores", "LBLNivProv", "TXTDescNivProv", 7}};

bool esSuper()
{
    return PerfilUsuario.left(8).trimmed() == QLatin1String("SUPER");
}

} // namespace

FRMDatosGenerales::FRMDatosGenerales(QWidget *parent)
    : QWidget(parent), m_paginas(new QTabWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)), m_niveles{Niveles(20),
                                                                                Niveles(7),
                                                                                Niveles(7)}
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMDatosGenerales"));
    setWindowTitle(kTitulo);
    m_paginas->setObjectName(QStringLiteral("TABDatos"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    // Each page scrolls its fields on a screen too short for them, the buttons staying in view.
    m_paginas->addTab(Campos::Desplazable(armoEmpresa()), QStringLiteral("Empresa"));
    m_paginas->addTab(Campos::Desplazable(armoOpciones()), QStringLiteral("Opciones"));
    m_paginas->addTab(Campos::Desplazable(armoControles()), QStringLiteral("Controles"));
    m_paginas->addTab(Campos::Desplazable(armoNiveles()), QStringLiteral("Niveles"));
    m_paginas->addTab(Campos::Desplazable(armoMinimos()), QStringLiteral("Mínimos y Otros"));
    m_paginas->addTab(Campos::Desplazable(armoDiferencias()),
                      QStringLiteral("Diferencias de Cambio"));
    m_paginas->addTab(Campos::Desplazable(armoRegistro()), QStringLiteral("Registro"));

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton *b : {m_aceptar, m_cancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_paginas);
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    armoGrilla();
    Control<EditNumero>(QStringLiteral("TXTMinimoFACRG615"))
        ->setFmtDecDigits(DatosGenerales.DecimalImporte);

    auto *audit = Control<QCheckBox>(QStringLiteral("CHKAudit"));
    auto *datosAudit = Control<QCheckBox>(QStringLiteral("CHKDatosAudit"));
    connect(audit, &QCheckBox::toggled, this, [datosAudit](bool si) {
        if (!si)
            datosAudit->setChecked(false);
        datosAudit->setEnabled(si);
    });
    audit->setEnabled(ControlDeClaves);
    if (!ControlDeClaves)
        audit->setChecked(false);
    auto *pre = Control<QCheckBox>(QStringLiteral("CHKVariosPre"));
    auto *autoimpresor = Control<QCheckBox>(QStringLiteral("CHKAutoimpresor"));
    connect(pre, &QCheckBox::toggled, this, [autoimpresor](bool si) {
        if (si)
            autoimpresor->setChecked(false);
        autoimpresor->setEnabled(!si);
    });
    auto *entregados = Control<QCheckBox>(QStringLiteral("CHKEntregados"));
    auto *entregados48 = Control<QCheckBox>(QStringLiteral("CHKEntregados48"));
    connect(entregados, &QCheckBox::toggled, this, [entregados48](bool si) {
        if (si)
            entregados48->setChecked(false);
    });
    connect(entregados48, &QCheckBox::toggled, this, [entregados](bool si) {
        if (si)
            entregados->setChecked(false);
    });
    auto *montoCred = Control<EditNumero>(QStringLiteral("TXTMontoCred"));
    connect(Control<QCheckBox>(QStringLiteral("CHKCotizacion")), &QCheckBox::toggled, this,
            [montoCred](bool si) {
                if (si)
                    montoCred->setValor(0);
                montoCred->setEnabled(!si);
            });

    Control<QCheckBox>(QStringLiteral("CHKFactNum"))->setEnabled(false);
    Control<QSpinBox>(QStringLiteral("SPNDecimalBultos"))->setEnabled(false);
    if (!esSuper())
        for (const char *f : {"FRAAuditoria", "FRAFondos"})
            Control<QGroupBox>(QLatin1String(f))->setEnabled(false);
    llenoCombos();
    leoDatosGenerales();
    aplicoPais();
    int bandera = 0;
    for (int i = 0; i < 8; ++i)
        if (m_banderas[i]->property("pais").toString() == DatosGenerales.PAIS.trimmed())
            bandera = i;
    MuestraBandera(bandera);

    m_paisInicial = DatosGenerales.PAIS;

    QString usuario;
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("DG"), PerfilUsuario)
            .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    m_aceptar->setEnabled(bloqueos.at(0) != QLatin1Char('S'));

    const ReglasPais reglas = ReglasDe(DatosGenerales.PAIS);
    if (!reglas.autoimpresor) {
        autoimpresor->setChecked(false);
        autoimpresor->hide();
    }
    m_puestoVenta = DatosGenerales.NMOD.trimmed() == QLatin1String("LURV");
    Control<QWidget>(QStringLiteral("FRAPuestoVenta"))->setVisible(m_puestoVenta);
    m_paginas->setCurrentIndex(Empresa);
    m_registro->setCurrentIndex(0);

    // A control that takes the focus brings its page forward.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ahora) {
        if (!ahora || !isAncestorOf(ahora))
            return;
        for (QTabWidget *t : {m_paginas, m_registro})
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->isAncestorOf(ahora))
                    t->setCurrentIndex(i);
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMDatosGenerales::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &QWidget::close);
}

QWidget *FRMDatosGenerales::armoEmpresa()
{
    auto *p = new QWidget(m_paginas);
    auto *izquierda = new QFormLayout;
    izquierda->addRow(QStringLiteral("Nombre de la Empresa"),
                      texto(p, QStringLiteral("TXTNombreEmpresa"), 40));
    izquierda->addRow(QStringLiteral("Dirección"), texto(p, QStringLiteral("TXTDireccion"), 35));
    izquierda->addRow(QStringLiteral("Localidad"), texto(p, QStringLiteral("TXTLocalidad"), 20));
    izquierda->addRow(QStringLiteral("Código Postal"), texto(p, QStringLiteral("TXTCp"), 8));
    auto *provincia = combo(p, QStringLiteral("COMProvincia"), {}, 0);
    izquierda->addRow(EtiquetaJurisdiccion, provincia);
    izquierda->addRow(QStringLiteral("Teléfono(s)"), texto(p, QStringLiteral("TXTTelefonos"), 20));
    izquierda->addRow(QStringLiteral("Código de Impuesto"),
                      combo(p, QStringLiteral("COMCodImpuesto"), {}, 0));
    izquierda->addRow(QStringLiteral("Nº de ") + EtiquetaIdTributaria,
                      texto(p, QStringLiteral("TXTCuit"), 15));
    izquierda->addRow(QStringLiteral("Actividad"), texto(p, QStringLiteral("TXTActividad"), 20));
    izquierda->addRow(QStringLiteral("Tipo de Casa"),
                      combo(p, QStringLiteral("COMCentralSucursal"),
                            {QStringLiteral("Central;C"), QStringLiteral("Sucursal;S")}));
    izquierda->addRow(QStringLiteral("Código de Instalación"),
                      texto(p, QStringLiteral("TXTNmod"), 4));
    izquierda->addRow(QStringLiteral("Dominio E-Mails"),
                      texto(p, QStringLiteral("TXTDominioEmails"), 30));
    auto *firmante = nombrado(new QWidget(p), QStringLiteral("FRAFirmante"));
    auto *ff = new QFormLayout(firmante);
    ff->setContentsMargins(0, 0, 0, 0);
    ff->addRow(QStringLiteral("Firmante Certificados"),
               texto(firmante, QStringLiteral("TXTFirmante"), 40));
    ff->addRow(QStringLiteral("Cargo"), texto(firmante, QStringLiteral("TXTCargo"), 40));

    auto *derecha = new QVBoxLayout;
    auto *pais = new QHBoxLayout;
    pais->addWidget(new QLabel(QStringLiteral("País"), p));
    QString letra;
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            letra = PaisSiguiente(letra);
        auto *b = nombrado(new QLabel(p), NombreIndice(QStringLiteral("IMGBandera"), i));
        b->setProperty("pais", letra);
        b->setText(NombrePais(letra));
        b->setToolTip(NombrePais(letra));
        b->setFrameShape(QFrame::Panel);
        b->setFrameShadow(QFrame::Raised);
        b->setMargin(4);
        b->installEventFilter(this);
        b->hide();
        pais->addWidget(b);
        m_banderas[i] = b;
    }
    pais->addStretch();
    derecha->addLayout(pais);
    auto *agente = marco(p, QStringLiteral("Nº Agente de Retención Ingresos Brutos"),
                         QStringLiteral("FRAAgenteRetencion"));
    formaDe(agente)->addRow(QStringLiteral("Provincia"),
                            texto(agente, QStringLiteral("TXTInscAgenteRetIB"), 15));
    formaDe(agente)->addRow(QStringLiteral("Capital"),
                            texto(agente, QStringLiteral("TXTInscAgenteRetIBP"), 15));
    auto *brutos =
        marco(p, QStringLiteral("Nº de Ingresos Brutos"), QStringLiteral("FRAIngresosBrutos"));
    formaDe(brutos)->addRow(QStringLiteral("Provincia"),
                            texto(brutos, QStringLiteral("TXTIngBrutos"), 15));
    formaDe(brutos)->addRow(QStringLiteral("Capital"),
                            texto(brutos, QStringLiteral("TXTIngBrutosP"), 15));
    auto *representante =
        marco(p, QStringLiteral("Representante Legal"), QStringLiteral("FRARepresentante"));
    formaDe(representante)
        ->addRow(QStringLiteral("Apellidos y Nombres"),
                 texto(representante, QStringLiteral("TXTNombreRL"), 50));
    formaDe(representante)
        ->addRow(QStringLiteral("Nº de R.U.C."),
                 texto(representante, QStringLiteral("TXTCUITRL"), 20));
    formaDe(representante)
        ->addRow(casilla(representante, QStringLiteral("CHKExportador"),
                         QStringLiteral("Libro de Compras Exportadores")));
    auto *llave = nombrado(new QWidget(p), QStringLiteral("FRALlave"));
    auto *fl = new QVBoxLayout(llave);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(new QLabel(QStringLiteral("Llave de Dosificación"), llave));
    auto *textoLlave = nombrado(new QPlainTextEdit(llave), QStringLiteral("TXTLlave"));
    textoLlave->setMaximumHeight(60);
    fl->addWidget(textoLlave);
    for (QWidget *w : std::initializer_list<QWidget *>{agente, brutos, representante, llave})
        derecha->addWidget(w);
    derecha->addStretch();

    auto *grilla = new QGridLayout(p);
    grilla->addLayout(izquierda, 0, 0);
    grilla->addWidget(firmante, 1, 0);
    grilla->addLayout(derecha, 0, 1, 2, 1);
    return p;
}

QWidget *FRMDatosGenerales::armoOpciones()
{
    auto *p = new QWidget(m_paginas);
    auto *facturacion = marco(p, QStringLiteral("Facturación"));
    formaDe(facturacion)
        ->addRow(casilla(facturacion, QStringLiteral("CHKFactNum"),
                         QStringLiteral("Pedir numeración antes de imprimir")));
    formaDe(facturacion)
        ->addRow(casilla(facturacion, QStringLiteral("CHKComentario"),
                         QStringLiteral("Comentario Mostrador")));
    formaDe(facturacion)
        ->addRow(QStringLiteral("Impresión ordenada por"),
                 combo(facturacion, QStringLiteral("COMOrden"),
                       {QStringLiteral("Según Ingreso; "), QStringLiteral("Número;N"),
                        QStringLiteral("Descripción;D"), QStringLiteral("Equivalencia;E")}));
    auto *recepcion = marco(p, QStringLiteral("Recepción"));
    formaDe(recepcion)->addRow(
        QStringLiteral("Forma de actualización del precio de última compra"),
        combo(recepcion, QStringLiteral("COMPrecioUltCpra"),
              {QStringLiteral("Precio Sin Descuentos (Bruto); "),
               QStringLiteral("Precio Con Descuentos (Neto);C"),
               QStringLiteral("Precio Con Descuentos + Impuestos Internos;I")}));
    auto *ordenes = marco(p, QStringLiteral("Ordenes de Pago"), QStringLiteral("FRAOrdenesPago"));
    for (auto [nombre, titulo] : {std::pair{"CHKRG2682", "Aplicar RG 2682/09"},
                                  std::pair{"CHKValidarRetenciones", "Validar Código Retención"},
                                  std::pair{"CHKCalcularRetenciones", "Calcular Ret. en OPT"},
                                  std::pair{"CHKOpEmi", "Formato Certificado AFIP"}})
        formaDe(ordenes)->addRow(
            casilla(ordenes, QLatin1String(nombre), QString::fromUtf8(titulo)));
    formaDe(ordenes)->addRow(QStringLiteral("Líneas por Certificado"),
                             texto(ordenes, QStringLiteral("TXTOpCarta"), 2, true));
    auto *decimales = marco(p, QStringLiteral("Decimales"));
    for (auto [nombre, titulo, maximo] :
         {std::tuple{"SPNDecimalImporte", "Importes M.L.", 3},
          std::tuple{"SPNDecimalPrecios", "Precios M.L.", 4},
          std::tuple{"SPNDecimalPreciosME", "Precios M.E.", 4},
          std::tuple{"SPNDecimalCantidades", "Unidades", 4},
          std::tuple{"SPNDecimalBultos", "Bultos", 4},
          std::tuple{"SPNDecimalComposiciones", "Composiciones", 8},
          std::tuple{"SPNFormulasComposiciones", "Fórmulas Internas Composiciones", 9}})
        formaDe(decimales)->addRow(QString::fromUtf8(titulo),
                                   giro(decimales, QLatin1String(nombre), 0, maximo));
    auto *varios = marco(p, QStringLiteral("Varios"));
    auto *gv = new QGridLayout;
    int n = 0;
    for (auto [nombre, titulo] : {std::pair{"CHKVariosPPP", "Control Estricto del P.P.P."},
                                  std::pair{"CHKVariosUnica", "Numeración Unica"},
                                  std::pair{"CHKVariosPre", "Numeración Pre-Impresa"},
                                  std::pair{"CHKVariosFact", "Cant. A Facturar/Remitir"},
                                  std::pair{"CHKFacturaStock", "No Facturar con Stock<0"},
                                  std::pair{"CHKHistorialSerie", "Historial Nros de Serie"},
                                  std::pair{"CHKNumeracion", "Controlar Duplicación"},
                                  std::pair{"CHKSugerir1", "Sugerir 1 en Facturación"},
                                  std::pair{"CHKFacSoloPedidos", "Facturar Contra Pedidos"},
                                  std::pair{"CHKValidarCobrador", "Validar Cobrador Recibos"},
                                  std::pair{"CHKAutoimpresor", "Auto-Impresor"}}) {
        gv->addWidget(casilla(varios, QLatin1String(nombre), QString::fromUtf8(titulo)), n / 2,
                      n % 2);
        ++n;
    }
    formaDe(varios)->addRow(gv);
    auto *monedas = marco(p, QStringLiteral("Nombre de las Monedas"));
    formaDe(monedas)->addRow(QStringLiteral("Local"),
                             texto(monedas, QStringLiteral("TXTMonedaLocal"), 10));
    formaDe(monedas)->addRow(QStringLiteral("Extranjera"),
                             texto(monedas, QStringLiteral("TXTMonedaExt"), 10));
    auto *longitud = marco(p, QStringLiteral("Longitud Agrupamiento"));
    formaDe(longitud)->addRow(QStringLiteral("Centro de Costos"),
                              giro(longitud, QStringLiteral("SPNCCosto"), 1, 4));
    formaDe(longitud)->addRow(QStringLiteral("Area de Negocios"),
                              giro(longitud, QStringLiteral("SPNANegoc"), 1, 4));
    auto *domicilio = marco(p, QStringLiteral("Modificar Domicilio de Entrega"));
    formaDe(domicilio)->addRow(
        combo(domicilio, QStringLiteral("COMDomEntrega"),
              {QStringLiteral("Según el Cliente;C"), QStringLiteral("Confirmar Siempre;S"),
               QStringLiteral("No Confirmar;N")}));
    auto *electronicos =
        nombrado(new QPushButton(QStringLiteral("Comprobantes Electrónicos ..."), p),
                 QStringLiteral("CMDElectronicos"));
    electronicos->setEnabled(Ventanas::Registrado(QStringLiteral("FRMComprobantesElectronicos")));
    connect(electronicos, &QPushButton::clicked, this,
            [this] { Ventanas::AbroDialogo(this, QStringLiteral("FRMComprobantesElectronicos")); });

    auto *g = new QGridLayout(p);
    g->addWidget(facturacion, 0, 0);
    g->addWidget(recepcion, 1, 0);
    g->addWidget(ordenes, 2, 0);
    g->addWidget(decimales, 0, 1, 2, 1);
    g->addWidget(longitud, 2, 1);
    g->addWidget(varios, 3, 0, 1, 2);
    g->addWidget(monedas, 0, 2);
    g->addWidget(domicilio, 1, 2);
    g->addWidget(electronicos, 2, 2, Qt::AlignTop);
    return p;
}

QWidget *FRMDatosGenerales::armoControles()
{
    auto *p = new QWidget(m_paginas);
    const auto lista = [this](QWidget *padre, const QString &nombre, const QStringList &items) {
        auto *l = nombrado(new ListaOpciones(padre), nombre);
        QStringList valoresLista;
        for (const QString &i : items) {
            valoresLista << i.section(QLatin1Char(';'), 0, 0);
            l->AddItem(i.section(QLatin1Char(';'), 1));
        }
        m_valoresOpciones[nombre] = valoresLista;
        return l;
    };
    const QStringList stock = {QStringLiteral("N;No Controlar"), QStringLiteral("M;Contra Mínimo"),
                               QStringLiteral("C;Contra Cero")};
    auto *kit = marco(p, QStringLiteral("Facturación Kit - Código Entrada/Salida"));
    formaDe(kit)->addRow(QStringLiteral("Salida"),
                         combo(kit, QStringLiteral("COMSalidaKit"), {}, 0));
    formaDe(kit)->addRow(QStringLiteral("Entrada"),
                         combo(kit, QStringLiteral("COMEntradaKit"), {}, 0));
    auto *stockFact = marco(p, QStringLiteral("Control de Stock"));
    formaDe(stockFact)->addRow(lista(stockFact, QStringLiteral("OPTStockFact"), stock));
    formaDe(stockFact)->addRow(casilla(stockFact, QStringLiteral("CHKStockSoloDepositos"),
                                       QStringLiteral("Controlar Solo por Depósito")));
    auto *stockPed = marco(p, QStringLiteral("Control de Stock en Pedidos"));
    formaDe(stockPed)->addRow(lista(stockPed, QStringLiteral("OPTStockPedidos"), stock));
    auto *imput = marco(p, QStringLiteral("Control de Imputaciones"));
    formaDe(imput)->addRow(
        lista(imput, QStringLiteral("OPTImpProv"),
              {QStringLiteral("N;No Controla"), QStringLiteral("T;Contra Parámetros"),
               QStringLiteral("C;Contra Plan de Cuentas de Contabilidad")}));
    formaDe(imput)->addRow(casilla(imput, QStringLiteral("CHKTotalAst"),
                                   QStringLiteral("Controlar Total del Asiento")));
    auto *credito = marco(p, QStringLiteral("Control de Crédito"));
    formaDe(credito)->addRow(
        lista(credito, QStringLiteral("OPTCredito"),
              {QStringLiteral("N;No Controla"), QStringLiteral("C;Contra Saldo Cta.Cte."),
               QStringLiteral("V;Contra Saldo Cta.Cte y Valores")}));
    auto *auditoria = marco(p, QStringLiteral("Auditoría"), QStringLiteral("FRAAuditoria"));
    auto *fondos = marco(p, QStringLiteral("Fondos"), QStringLiteral("FRAFondos"));
    auto *saldo = marco(p, QStringLiteral("Saldo Valores"));
    for (auto [destino, nombre, titulo] :
         {std::tuple{auditoria, "CHKControl", "Generar Archivo de Control"},
          std::tuple{auditoria, "CHKAudit", "Generar Archivo de Auditoría"},
          std::tuple{auditoria, "CHKDatosAudit", "Guardar los datos modificados"},
          std::tuple{fondos, "CHKRCOP", "Control Movim.originados por RC/OP/FF"},
          std::tuple{fondos, "CHKDepTotal", "Depuración total permitida"},
          std::tuple{fondos, "CHKDepSinFecha", "Depuración sin fecha conciliación"},
          std::tuple{saldo, "CHKDepositados", "Depositados por 48 horas"},
          std::tuple{saldo, "CHKEntregados", "Entregados no vencidos"},
          std::tuple{saldo, "CHKEntregados48", "Entregados no vencidos por 48 horas"},
          std::tuple{saldo, "CHKFVto", "F.Vto."}})
        formaDe(destino)->addRow(
            casilla(destino, QLatin1String(nombre), QString::fromUtf8(titulo)));
    auto *g = new QGridLayout(p);
    g->addWidget(kit, 0, 0, 1, 2);
    g->addWidget(stockFact, 1, 0);
    g->addWidget(stockPed, 1, 1);
    g->addWidget(imput, 2, 0);
    g->addWidget(credito, 2, 1);
    g->addWidget(auditoria, 0, 2);
    g->addWidget(fondos, 1, 2);
    g->addWidget(saldo, 2, 2);
    return p;
}

QWidget *FRMDatosGenerales::armoNiveles()
{
    auto *p = new QWidget(m_paginas);
    auto *todo = new QVBoxLayout(p);
    for (int e = 0; e < 3; ++e) {
        const Marco &m = kMarcosNiveles[e];
        auto *g = new QGroupBox(QString::fromUtf8(m.titulo), p);
        auto *grilla = new QGridLayout(g);
        for (int k = 0; k < m.digitos; ++k) {
            auto *panel = nombrado(new QToolButton(g), NombreIndice(QLatin1String(m.paneles), k));
            panel->setText(QString::number(k + 1));
            panel->setCheckable(true);
            panel->setFixedSize(28, 24);
            // A panel that ends a level looks pressed in.
            panel->setStyleSheet(QStringLiteral(
                "QToolButton:checked { background: #4a6fa5; color: white; border: 2px inset "
                "#2f4a70; }"));
            connect(panel, &QToolButton::clicked, this,
                    [this, e, k] { ClicNivel(static_cast<Estructura>(e), k); });
            grilla->addWidget(panel, 0, k);
        }
        auto *cuenta = new QHBoxLayout;
        cuenta->addStretch();
        cuenta->addWidget(new QLabel(QStringLiteral("Niveles:"), g));
        cuenta->addWidget(nombrado(new QLabel(QStringLiteral("0"), g),
                                   NombreIndice(QStringLiteral("LBLNiveles"), e)));
        grilla->addLayout(cuenta, 0, 20, 1, 2);
        auto *nombres = new QHBoxLayout;
        nombres->addWidget(new QLabel(QStringLiteral("Descripciones Niveles"), g));
        for (int i = 0; i < 4; ++i) {
            nombres->addWidget(new QLabel(QStringLiteral("%1º Nivel").arg(i + 1), g));
            auto *nombre = texto(g, NombreIndice(QLatin1String(m.nombres), i), 10);
            connect(nombre, &QLineEdit::textEdited, this,
                    [this, e, i](const QString &t) { m_niveles[e].setNombre(i, t); });
            nombres->addWidget(nombre);
        }
        grilla->addLayout(nombres, 1, 0, 1, 22);
        todo->addWidget(g);
    }
    auto *comodin = new QFormLayout;
    comodin->addRow(QStringLiteral("Caracter Comodín para las Consultas"),
                    texto(p, QStringLiteral("TXTComodin"), 1));
    todo->addLayout(comodin);
    todo->addStretch();
    return p;
}

QWidget *FRMDatosGenerales::armoMinimos()
{
    auto *p = new QWidget(m_paginas);
    const auto numerado = [p](int n, const QString &titulo) {
        return marco(p, titulo, NombreIndice(QStringLiteral("Frame"), n));
    };
    auto *recargo = numerado(0, QStringLiteral("% Recargo Financiero"));
    formaDe(recargo)->addRow(numero(recargo, QStringLiteral("TXTRecargoFin"), 2));
    auto *credito = numerado(1, QStringLiteral("Monto de Crédito"));
    formaDe(credito)->addRow(
        casilla(credito, QStringLiteral("CHKCotizacion"), QStringLiteral("Cotización")),
        numero(credito, QStringLiteral("TXTMontoCred"), 4));
    auto *percepcion = numerado(2, QStringLiteral("Mínimo Percepción I.V.A."));
    formaDe(percepcion)->addRow(numero(percepcion, QStringLiteral("TXTMinimoPerc"), 2));
    auto *rg212 = numerado(7, QStringLiteral("Mínimo Perc.IVA RG 212/98"));
    formaDe(rg212)->addRow(numero(rg212, QStringLiteral("TXTMinimoIVARG212"), 2));
    auto *rg615 = numerado(6, QStringLiteral("Mínimo Facturas RG 615/99"));
    formaDe(rg615)->addRow(numero(rg615, QStringLiteral("TXTMinimoFACRG615"), 2));
    formaDe(rg615)->addRow(casilla(rg615, QStringLiteral("CHKRetIVAProporcional"),
                                   QStringLiteral("Retener el IVA en forma proporcional al pago")));
    auto *fc = numerado(8, QStringLiteral("Facturas de Crédito"));
    formaDe(fc)->addRow(QStringLiteral("Mínimo de Emisión"),
                        numero(fc, QStringLiteral("TXTMinimoFC"), 2));
    auto *cierre = nombrado(new EditFecha(fc), QStringLiteral("TXTFechaCierreIVA"));
    cierre->installEventFilter(this);
    formaDe(fc)->addRow(QStringLiteral("Fecha Cierre del Período Fiscal"), cierre);
    formaDe(fc)->addRow(QStringLiteral("Generar en Facturación"),
                        combo(fc, QStringLiteral("COMCodDoc"), {}, 0));
    auto *redondeo = numerado(9, QStringLiteral("Redondeo Actualización de Precios"));
    formaDe(redondeo)->addRow(QStringLiteral("Unidad de Redondeo en Moneda Local"),
                              numero(redondeo, QStringLiteral("TXTURML"), 4));
    formaDe(redondeo)->addRow(QStringLiteral("Forma de Redondeo en Moneda Local"),
                              combo(redondeo, QStringLiteral("COMFRML"), kRedondeo));
    formaDe(redondeo)->addRow(QStringLiteral("Unidad de Redondeo en Moneda Extranjera"),
                              numero(redondeo, QStringLiteral("TXTURME"), 4));
    formaDe(redondeo)->addRow(QStringLiteral("Forma de Redondeo en Moneda Extranjera"),
                              combo(redondeo, QStringLiteral("COMFRME"), kRedondeo));
    auto *rg1575 = numerado(10, QStringLiteral("Mínimo Facturas RG 1575/03"));
    formaDe(rg1575)->addRow(numero(rg1575, QStringLiteral("TXTMinimoFACRG1575"), 2));
    auto *rg1769 = numerado(11, QStringLiteral("RG 1769/04 Emp.Seguridad"));
    formaDe(rg1769)->addRow(QStringLiteral("Mín. Base de Cálculo"),
                            numero(rg1769, QStringLiteral("TXTMinimoRG1769"), 2));
    formaDe(rg1769)->addRow(QStringLiteral("Porcentaje"),
                            numero(rg1769, QStringLiteral("TXTPorcentajeRG1769"), 2));
    auto *rg1784 = numerado(12, QStringLiteral("RG 1784/04 S.U.S.S."));
    formaDe(rg1784)->addRow(QStringLiteral("Mínimo Retención"),
                            numero(rg1784, QStringLiteral("TXTMinimoRG1784"), 2));
    formaDe(rg1784)->addRow(QStringLiteral("Porcentaje"),
                            numero(rg1784, QStringLiteral("TXTPorcentajeRG1784"), 2));

    auto *imagen = new QHBoxLayout;
    auto *ruta = texto(p, QStringLiteral("TXTPathImagen"), 100);
    auto *examinar =
        nombrado(new QPushButton(QStringLiteral("...."), p), QStringLiteral("CMDExaminarImagen"));
    connect(examinar, &QPushButton::clicked, this, [this, ruta] {
        QString valor = ruta->text();
        if (RutinasGenerales::ElijoArchivo(QStringLiteral("C"), valor, DirectorioEmpresaActual,
                                           QStringLiteral("Todos los Archivos (*.*)|*.*"),
                                           ruta->maxLength())) {
            ruta->setText(valor);
            focusNextChild();
        }
    });
    imagen->addWidget(ruta);
    imagen->addWidget(examinar);
    auto *puesto = nombrado(new QWidget(p), QStringLiteral("FRAPuestoVenta"));
    auto *fp = new QFormLayout(puesto);
    fp->setContentsMargins(0, 0, 0, 0);
    fp->addRow(QStringLiteral("Puesto de Venta"),
               texto(puesto, QStringLiteral("TXTPuestoVenta"), 20));

    auto *g = new QGridLayout(p);
    g->addWidget(recargo, 0, 0);
    g->addWidget(credito, 0, 1);
    g->addWidget(percepcion, 0, 2);
    g->addWidget(rg212, 1, 0);
    g->addWidget(rg615, 1, 1);
    g->addWidget(rg1575, 1, 2);
    g->addWidget(fc, 2, 0);
    g->addWidget(redondeo, 2, 1, 1, 2);
    g->addWidget(rg1769, 3, 0);
    g->addWidget(rg1784, 3, 1);
    g->addWidget(puesto, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Ubicación archivos de Imágenes  (si se deja en blanco "
                                           "asumirá la carpeta de la empresa)"),
                            p),
                 4, 0, 1, 3);
    g->addLayout(imagen, 5, 0, 1, 3);
    return p;
}

QWidget *FRMDatosGenerales::armoDiferencias()
{
    auto *p = new QWidget(m_paginas);
    const auto interior = [](QGroupBox *externo, const QString &titulo, const char *local,
                             const char *extranjera) {
        auto *g = marco(externo, titulo);
        formaDe(g)->addRow(QStringLiteral("Local"), combo(g, QLatin1String(local), {}, 0));
        formaDe(g)->addRow(QStringLiteral("Extranjera"),
                           combo(g, QLatin1String(extranjera), {}, 0));
        return g;
    };
    auto *creditos = new QGroupBox(QStringLiteral("Notas de Crédito"), p);
    auto *gc = new QGridLayout(creditos);
    auto *recibo = interior(creditos, QStringLiteral("Recibo"), "COMNCRLocal", "COMNCRExt");
    formaDe(recibo)->addRow(QStringLiteral("Máximo Porcentaje de variación"),
                            numero(recibo, QStringLiteral("TXTMPVNCR"), 2));
    gc->addWidget(recibo, 0, 0);
    gc->addWidget(interior(creditos, QStringLiteral("Orden de Pago"), "COMNCOLocal", "COMNCOExt"),
                  0, 1, Qt::AlignTop);
    auto *debitos = new QGroupBox(QStringLiteral("Notas de Débito"), p);
    auto *gd = new QGridLayout(debitos);
    auto *reciboD = interior(debitos, QStringLiteral("Recibo"), "COMNDRLocal", "COMNDRExt");
    formaDe(reciboD)->addRow(QStringLiteral("Máximo Porcentaje de variación"),
                             numero(reciboD, QStringLiteral("TXTMPVNDR"), 2));
    gd->addWidget(reciboD, 0, 0);
    gd->addWidget(interior(debitos, QStringLiteral("Orden de Pago"), "COMNDOLocal", "COMNDOExt"), 0,
                  1, Qt::AlignTop);
    auto *confirmacion = new QFormLayout;
    confirmacion->addRow(QStringLiteral("Solicitar Confirmación en Recibo"),
                         combo(p, QStringLiteral("COMSolicitaCnfRC"), kSolicita));
    confirmacion->addRow(QStringLiteral("Solicitar Confirmación en Orden de Pago"),
                         combo(p, QStringLiteral("COMSolicitaCnfOP"), kSolicita));
    confirmacion->addRow(casilla(p, QStringLiteral("CHKSuc8888OP"),
                                 QStringLiteral("Usar Sucursal 8888 para la Generación de las "
                                                "Diferencias de Cambio en las Ordenes de Pago.")));
    auto *aclaracion = new QLabel(
        QStringLiteral("ACLARACIÓN: La leyenda Local/Extranjera corresponde a la moneda de origen "
                       "o moneda de emisión con la cual se generará la Nota de Crédito/Débito por "
                       "diferencias de cambio."),
        p);
    aclaracion->setWordWrap(true);
    auto *todo = new QVBoxLayout(p);
    todo->addWidget(creditos);
    todo->addWidget(debitos);
    todo->addLayout(confirmacion);
    todo->addWidget(aclaracion);
    todo->addStretch();
    return p;
}

QWidget *FRMDatosGenerales::armoRegistro()
{
    auto *p = new QWidget(m_paginas);
    m_nota = nombrado(new QLabel(p), QStringLiteral("LBLRegistro"));
    m_nota->setWordWrap(true);
    m_nota->setText(
        QStringLiteral("Esta información corresponde a la configuración de esta PC y se encuentra "
                       "en: ") +
        Registry::RutaAlmacen() +
        QStringLiteral(", si usted modifica alguno de estos valores DEBERA salir y volver a "
                       "entrar al sistema."));
    m_registro = nombrado(new QTabWidget(p), QStringLiteral("TabRegistry"));

    // Page 1: the company file, recent companies, the editor, the office programs.
    auto *r1 = new QWidget(m_registro);
    auto *f1 = new QFormLayout(r1);
    const auto conBoton = [r1](QLineEdit *campo, const QString &boton) {
        auto *fila = new QHBoxLayout;
        fila->addWidget(campo);
        auto *b = nombrado(new QPushButton(QStringLiteral("...."), r1), boton);
        fila->addWidget(b);
        return std::pair{fila, b};
    };
    auto *empresas = texto(r1, QStringLiteral("TXTEmpresas"), 255);
    auto [filaEmpresas, examinar] = conBoton(empresas, QStringLiteral("CMDExaminar"));
    f1->addRow(QStringLiteral("Ubicación del archivo para la selección de empresas (") +
                   ConstantesInicio::ArchivoEmpresas + QLatin1Char(')'),
               filaEmpresas);
    f1->addRow(QStringLiteral("Cantidad de Empresas Usadas Recientemente"),
               giro(r1, QStringLiteral("SPNEmpresas"), 0, 9));
    auto *editor = texto(r1, QStringLiteral("TXTEditor"), 255);
    auto [filaEditor, botonEditor] = conBoton(editor, QStringLiteral("CMDEditor"));
    f1->addRow(QStringLiteral("Editor Archivo de Textos"), filaEditor);
    auto *access = texto(r1, QStringLiteral("TXTAccess"), 255);
    auto [filaAccess, botonAccess] = conBoton(access, QStringLiteral("CMDAccess"));
    f1->addRow(QStringLiteral("Ubicación de Access"), filaAccess);
    const QStringList versiones = {QStringLiteral("0;No Está Instalado"),
                                   QStringLiteral("95;Versión 95"),
                                   QStringLiteral("97;Versión 97 - 2000 - XP")};
    for (auto [nombre, titulo] : {std::pair{"OPTExcelVersion", "Versión Excel"},
                                  std::pair{"OPTWordVersion", "Versión Word"}}) {
        auto *l = nombrado(new ListaOpciones(r1), QLatin1String(nombre));
        QStringList v;
        for (const QString &i : versiones) {
            v << i.section(QLatin1Char(';'), 0, 0);
            l->AddItem(i.section(QLatin1Char(';'), 1));
        }
        m_valoresOpciones[QLatin1String(nombre)] = v;
        f1->addRow(QString::fromUtf8(titulo), l);
    }
    f1->addRow(
        casilla(r1, QStringLiteral("CHKTiempo"), QStringLiteral("Mostrar Tiempo de las Grillas")));
    const auto elijo = [this](QLineEdit *campo, const QString &modo, const QString &filtro,
                              const QString &inicio) {
        QString valor = campo->text();
        if (RutinasGenerales::ElijoArchivo(modo, valor, inicio, filtro, campo->maxLength())) {
            campo->setText(valor);
            focusNextChild();
        }
    };
    connect(examinar, &QPushButton::clicked, this, [elijo, empresas] {
        const QString archivo = ConstantesInicio::ArchivoEmpresas;
        elijo(empresas, QStringLiteral("C"),
              QStringLiteral("Archivo de Empresas (") + archivo + QStringLiteral(")|") + archivo +
                  QStringLiteral("|Todos los dat (*.dat)|*.dat"),
              QCoreApplication::applicationDirPath() + QStringLiteral("/../"));
    });
    connect(botonEditor, &QPushButton::clicked, this, [elijo, editor] {
        elijo(editor, QStringLiteral("A"),
              QStringLiteral("Editores de Texto|*|Todos los Archivos (*.*)|*.*"),
              QStringLiteral("/"));
    });
    connect(botonAccess, &QPushButton::clicked, this, [elijo, access] {
        elijo(access, QStringLiteral("C"), QStringLiteral("Todos los Archivos (*.*)|*.*"),
              QStringLiteral("/"));
    });
    m_registro->addTab(r1, QStringLiteral("Registro 1 de 3"));

    // Page 2: this workstation's branch and the suggested branch per voucher code.
    auto *r2 = new QWidget(m_registro);
    auto *f2 = new QFormLayout(r2);
    f2->addRow(QStringLiteral("Sucursal asignada a esta Terminal"),
               texto(r2, QStringLiteral("TXTSucursal"), 4, true));
    f2->addRow(casilla(r2, QStringLiteral("CHKSucursal"), QStringLiteral("Ingresa Sucursal")));
    m_tabla = nombrado(new QTableWidget(0, 3, r2), QStringLiteral("Tabla2"));
    m_tabla->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"),
                                        QStringLiteral("Sucursal Sugerida")});
    m_tabla->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tabla->setColumnWidth(0, 70);
    m_tabla->setColumnWidth(2, 170);
    m_tabla->verticalHeader()->hide();
    f2->addRow(m_tabla);
    m_registro->addTab(r2, QStringLiteral("Registro 2 de 3"));

    // Page 3: production-order closing, delivery-note defaults, start-up.
    auto *r3 = new QWidget(m_registro);
    auto *f3 = new QVBoxLayout(r3);
    auto *cierre = marco(r3, QStringLiteral("Cierre de Ordenes de Producción"));
    formaDe(cierre)->addRow(QStringLiteral("Valorización"),
                            combo(cierre, QStringLiteral("COMValorizacion"), {}));
    formaDe(cierre)->addRow(
        QStringLiteral("Cantidad"),
        combo(cierre, QStringLiteral("COMCantidad"),
              {QStringLiteral("Selección Libre;0"), QStringLiteral("A Utilizar;1"),
               QStringLiteral("Utilizado;2"), QStringLiteral("Utilizado Parcial;3")}));
    auto *remitos = marco(r3, QStringLiteral("Valores Sugeridos Remitos"));
    formaDe(remitos)->addRow(QStringLiteral("Congela Precios"),
                             combo(remitos, QStringLiteral("COMCongelaPrecios"), kCongela));
    formaDe(remitos)->addRow(QStringLiteral("Congela Cotización"),
                             combo(remitos, QStringLiteral("COMCongelaCotizacion"), kCongela));
    f3->addWidget(cierre);
    f3->addWidget(remitos);
    for (auto [nombre, titulo] :
         {std::pair{"CHKSincronizarFechaServidor",
                    "Sincronizar la Fecha de esta PC con la del Servidor"},
          std::pair{"CHKMultiplesInstancias", "Permitir Múltiples Instancias para esta Aplicación"},
          std::pair{"CHKMaximizado", "Iniciar la Aplicación Maximizada"}})
        f3->addWidget(casilla(r3, QLatin1String(nombre), QString::fromUtf8(titulo)));
    f3->addStretch();
    m_registro->addTab(r3, QStringLiteral("Registro 3 de 3"));
    connect(m_registro, &QTabWidget::currentChanged, this,
            [] { QCoreApplication::processEvents(); });

    auto *todo = new QVBoxLayout(p);
    todo->addWidget(m_nota);
    todo->addWidget(m_registro);
    return p;
}

void FRMDatosGenerales::armoGrilla()
{
    m_grilla = ArmoGrilla(DatosGenerales.PAIS);
    const QStringList sucursales = Sucursales();
    m_tabla->setRowCount(static_cast<int>(m_grilla.size()));
    for (int i = 0; i < m_grilla.size(); ++i) {
        for (int c = 0; c < 2; ++c) {
            auto *item =
                new QTableWidgetItem(c == 0 ? m_grilla[i].codigo : m_grilla[i].descripcion);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_tabla->setItem(i, c, item);
        }
        // The branch is picked from the list only: nothing can be typed into it.
        auto *lista = nombrado(new QComboBox(m_tabla),
                               NombreIndice(QStringLiteral("COMSucursalSugerida"), i));
        lista->setMaxVisibleItems(12);
        lista->addItem(QStringLiteral("Según Terminal"), QString());
        for (const QString &s : sucursales)
            lista->addItem(s, s);
        m_tabla->setCellWidget(i, 2, lista);
        connect(lista, &QComboBox::currentIndexChanged, this,
                [this, i, lista] { m_grilla[i].sucursal = lista->currentData().toString(); });
    }
}

void FRMDatosGenerales::llenoCombos()
{
    RutinasDorsel::CargoComboTablas(*Control<ComboMultiColumna>(QStringLiteral("COMProvincia")),
                                    QStringLiteral("03"), 2, 20, QString());
    RutinasDorsel::CargoComboTablas(*Control<ComboMultiColumna>(QStringLiteral("COMCodImpuesto")),
                                    QStringLiteral("02"), 2, 15, QStringLiteral("IC"));
    llenoCodigos(Control<ComboMultiColumna>(QStringLiteral("COMSalidaKit")), QStringLiteral("VP"),
                 QLatin1Char('S'), {});
    llenoCodigos(Control<ComboMultiColumna>(QStringLiteral("COMEntradaKit")), QStringLiteral("VM"),
                 QLatin1Char('E'), QStringLiteral(";No Generar Entrada"));
    // Credit invoices are listed whatever stock they move.
    llenoCodigos(Control<ComboMultiColumna>(QStringLiteral("COMCodDoc")), QStringLiteral("FR"),
                 std::nullopt, kNoGenerar);
    for (const Diferencia &d : kDiferencias)
        llenoCodigos(Control<ComboMultiColumna>(QLatin1String(d.nombre)), QLatin1String(d.tipo),
                     QLatin1Char(' '), kNoGenerar);
    for (const char *c : {"COMSolicitaCnfRC", "COMSolicitaCnfOP"})
        Control<ComboMultiColumna>(QLatin1String(c))->setValor(QStringLiteral("C"));
    auto *valorizacion = Control<ComboMultiColumna>(QStringLiteral("COMValorizacion"));
    for (const char *v : {"Selección Libre;0", "PPP;B", "Ultima Compra;D", "Precio de Reposición;F",
                          "Precio Standard;G"})
        valorizacion->AddItem(QString::fromUtf8(v));
    RutinasSarvel::CargoComboListas(*valorizacion);
    valorizacion->setCurrentIndex(0);
    for (int i = 0; i < valorizacion->count(); ++i)
        m_valorizaciones << valorizacion->Columna(i, 1);
}

void FRMDatosGenerales::leoDatosGenerales()
{
    m_leidas = LeoFilas();
    const std::map<QString, QString> &filas = m_leidas;
    const auto campo = [&filas](const QString &control) { return TextoCampo(filas, control); };
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
        for (const FilasDatosGenerales::Campo &c : fila.campos) {
            const QString nombre(c.control);
            const QString t = campo(nombre);
            QWidget *w = findChild<QWidget *>(nombre);
            if (!w)
                continue;
            if (auto *k = qobject_cast<QCheckBox *>(w)) {
                k->setChecked(c.codificacion == Codificacion::MarcaInvertida
                                  ? t.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0
                                  : t == QLatin1String("S"));
            } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
                s->setValue(DigitoEnRango(t, s->minimum(), s->maximum()));
            } else if (auto *n = qobject_cast<EditNumero *>(w)) {
                n->setValor(NumeroDeFila(t));
            } else if (auto *f = qobject_cast<EditFecha *>(w)) {
                f->setValor(QDate::fromString(t, QStringLiteral("yyyyMMdd")));
            } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
                l->setText(t.trimmed());
            } else if (auto *m = qobject_cast<ComboMultiColumna *>(w)) {
                // A stored value outside the list leaves the list unchosen, so that the save
                // stops on it or keeps the stored value; only the lists of fixed choices fall
                // back to their default.
                const int antes = m->currentIndex();
                m->setValor(c.codificacion == Codificacion::Letra ? t : t.trimmed());
                if (m->currentIndex() < 0 && kConValorPorDefecto.contains(nombre))
                    m->setCurrentIndex(antes);
            } else if (auto *o = qobject_cast<ListaOpciones *>(w)) {
                o->setListIndex(static_cast<int>(m_valoresOpciones[nombre].indexOf(t)));
            } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
                p->setPlainText(t.trimmed());
            }
        }
    // The fields whose reading differs from their encoding.
    Control<QCheckBox>(QStringLiteral("CHKControl"))
        ->setChecked(campo(QStringLiteral("CHKControl")) != QLatin1String("N"));
    const QString validar = campo(QStringLiteral("CHKValidarRetenciones"));
    Control<QCheckBox>(QStringLiteral("CHKValidarRetenciones"))
        ->setChecked(validar == QLatin1String(" ") || validar == QLatin1String("S"));
    Control<QCheckBox>(QStringLiteral("CHKSuc8888OP"))
        ->setChecked(campo(QStringLiteral("CHKSuc8888OP")) != QLatin1String("N"));
    const bool cotizacion = campo(QStringLiteral("TXTMontoCred")).trimmed() == QLatin1String("C");
    Control<QCheckBox>(QStringLiteral("CHKCotizacion"))->setChecked(cotizacion);
    auto *opCarta = Control<QLineEdit>(QStringLiteral("TXTOpCarta"));
    opCarta->setText(
        QString::number(DigitoEnRango(opCarta->text(), 0, 99)).rightJustified(2, QLatin1Char('0')));
    auto *comodin = Control<QLineEdit>(QStringLiteral("TXTComodin"));
    if (comodin->text().isEmpty())
        comodin->setText(QStringLiteral("*"));
    // The flags that depend on another read after it: the row order must not undo the rule.
    if (auto *audit = Control<QCheckBox>(QStringLiteral("CHKAudit")); !audit->isChecked()) {
        auto *datosAudit = Control<QCheckBox>(QStringLiteral("CHKDatosAudit"));
        datosAudit->setChecked(false);
        datosAudit->setEnabled(false);
    }
    if (Control<QCheckBox>(QStringLiteral("CHKVariosPre"))->isChecked()) {
        auto *autoimpresor = Control<QCheckBox>(QStringLiteral("CHKAutoimpresor"));
        autoimpresor->setChecked(false);
        autoimpresor->setEnabled(false);
    }
    // Without an accounting database imputations are checked against the parameters only.
    if (!(ConexionContabilidad && ConexionContabilidad->State() == 1)) {
        auto *imputaciones = Control<ListaOpciones>(QStringLiteral("OPTImpProv"));
        if (imputaciones->ListIndex() == 2)
            imputaciones->setListIndex(1);
        imputaciones->setItemEnabled(2, false);
    }
    m_niveles[Articulos].Cargo(filas.contains(QStringLiteral("SI00108"))
                                   ? filas.at(QStringLiteral("SI00108"))
                                   : QString());
    m_niveles[Clientes].Cargo(filas.contains(QStringLiteral("SI00109"))
                                  ? filas.at(QStringLiteral("SI00109"))
                                  : QString());
    m_niveles[Proveedores].Cargo(filas.contains(QStringLiteral("SI00110"))
                                     ? filas.at(QStringLiteral("SI00110"))
                                     : QString());
    for (int e = 0; e < 3; ++e) {
        for (int i = 0; i < 4; ++i)
            Control<QLineEdit>(QLatin1String(kMarcosNiveles[e].nombres), i)
                ->setText(m_niveles[e].Nombre(i));
        muestroNiveles(static_cast<Estructura>(e));
    }

    // This workstation's values, over the company's defaults.
    auto *sucursal = Control<QLineEdit>(QStringLiteral("TXTSucursal"));
    auto *ingresa = Control<QCheckBox>(QStringLiteral("CHKSucursal"));
    const Puesto p =
        LeoPuesto(EmpresaActual, sucursal->text(), ingresa->isChecked(), m_valorizaciones);
    Control<QLineEdit>(QStringLiteral("TXTEmpresas"))->setText(p.directorio);
    const auto elijo = [this](const char *lista, int valor) {
        Control<ListaOpciones>(QLatin1String(lista))
            ->setListIndex(static_cast<int>(
                m_valoresOpciones[QLatin1String(lista)].indexOf(QString::number(valor))));
    };
    elijo("OPTExcelVersion", p.excel);
    elijo("OPTWordVersion", p.word);
    Control<QCheckBox>(QStringLiteral("CHKTiempo"))->setChecked(p.tiempo);
    Control<QSpinBox>(QStringLiteral("SPNEmpresas"))->setValue(p.ultimasEmpresas);
    Control<QLineEdit>(QStringLiteral("TXTEditor"))->setText(p.editor);
    Control<QLineEdit>(QStringLiteral("TXTAccess"))->setText(p.access);
    Control<QCheckBox>(QStringLiteral("CHKMultiplesInstancias"))->setChecked(p.multiplesInstancias);
    Control<QCheckBox>(QStringLiteral("CHKMaximizado"))->setChecked(p.maximizado);
    Control<QCheckBox>(QStringLiteral("CHKSincronizarFechaServidor"))
        ->setChecked(p.sincronizarFecha);
    sucursal->setText(p.sucursal);
    ingresa->setChecked(p.ingresaSucursal);
    for (auto [nombre, valor] :
         {std::pair{"COMCongelaPrecios", p.congelaPrecios},
          std::pair{"COMCongelaCotizacion", p.congelaCotizacion},
          std::pair{"COMValorizacion", p.valorizacion}, std::pair{"COMCantidad", p.cantidad}})
        Control<ComboMultiColumna>(QLatin1String(nombre))->setValor(valor);
    Control<QLineEdit>(QStringLiteral("TXTPuestoVenta"))->setText(p.puestoVenta);
    CargoGrilla(EmpresaActual, m_grilla);
    for (int i = 0; i < m_grilla.size(); ++i) {
        auto *lista = Control<QComboBox>(QStringLiteral("COMSucursalSugerida"), i);
        int indice = lista->findData(m_grilla[i].sucursal);
        if (indice < 0) {
            lista->addItem(m_grilla[i].sucursal, m_grilla[i].sucursal);
            indice = lista->count() - 1;
        }
        lista->setCurrentIndex(indice);
    }
}

void FRMDatosGenerales::aplicoPais()
{
    const ReglasPais r = ReglasDe(DatosGenerales.PAIS);
    Control<QWidget>(QStringLiteral("CHKRetIVAProporcional"))->setVisible(r.retIVAProporcional);
    Control<QWidget>(QStringLiteral("CHKOpEmi"))->setVisible(r.opEmi);
    Control<QWidget>(QStringLiteral("CHKRG2682"))->setVisible(r.rg2682);
    auto *brutos = Control<QGroupBox>(QStringLiteral("FRAIngresosBrutos"));
    brutos->setVisible(r.ingresosBrutos);
    brutos->setTitle(r.tituloIngresosBrutos);
    Control<QWidget>(QStringLiteral("FRAAgenteRetencion"))->setVisible(r.agenteRetencion);
    Control<QWidget>(QStringLiteral("FRAFirmante"))->setVisible(r.firmante);
    Control<QWidget>(QStringLiteral("FRAOrdenesPago"))->setVisible(r.ordenesDePago);
    Control<QWidget>(QStringLiteral("FRARepresentante"))->setVisible(r.representante);
    Control<QWidget>(QStringLiteral("FRALlave"))->setVisible(r.llave);
    for (int n : {0, 1, 2, 6, 7, 8, 9, 10, 11, 12})
        Control<QWidget>(QStringLiteral("Frame"), n)->setVisible(!r.marcosOcultos.contains(n));
    auto *marco6 = Control<QGroupBox>(QStringLiteral("Frame"), 6);
    marco6->setTitle(r.tituloMarco6);
    Control<QWidget>(QStringLiteral("TXTMinimoFACRG615"))->setToolTip(r.ayudaMarco6);
}

void FRMDatosGenerales::MuestraBandera(int indice)
{
    for (int i = 0; i < 8; ++i)
        m_banderas[i]->setVisible(i == indice);
    DatosGenerales.PAIS = m_banderas[indice]->property("pais").toString();
}

void FRMDatosGenerales::CambioBandera()
{
    if (!esSuper())
        return;
    for (int i = 0; i < 8; ++i)
        if (m_banderas[i]->property("pais").toString() == DatosGenerales.PAIS.trimmed()) {
            MuestraBandera((i + 1) % 8);
            return;
        }
}

void FRMDatosGenerales::ClicNivel(Estructura estructura, int k)
{
    m_niveles[estructura].Clic(k);
    muestroNiveles(estructura);
}

void FRMDatosGenerales::muestroNiveles(Estructura estructura)
{
    const Marco &m = kMarcosNiveles[estructura];
    const Niveles &n = m_niveles[estructura];
    for (int k = 0; k < m.digitos; ++k)
        Control<QToolButton>(QLatin1String(m.paneles), k)->setChecked(n.Presionado(k));
    Control<QLabel>(QStringLiteral("LBLNiveles"), estructura)
        ->setText(QString::number(n.Cantidad()));
    for (int i = 0; i < 4; ++i)
        Control<QWidget>(QLatin1String(m.nombres), i)->setEnabled(n.NombreHabilitado(i));
}

bool FRMDatosGenerales::voyA(Pagina pagina, const QString &control, int registro)
{
    m_paginas->setCurrentIndex(pagina);
    if (registro >= 0)
        m_registro->setCurrentIndex(registro);
    if (auto *w = findChild<QWidget *>(control); w && w->isVisible() && w->isEnabled())
        w->setFocus();
    return false;
}

QString FRMDatosGenerales::tituloDe(const QString &control) const
{
    QWidget *w = findChild<QWidget *>(control);
    if (!w)
        return control;
    QString titulo;
    if (auto *k = qobject_cast<QCheckBox *>(w))
        titulo = k->text();
    for (QWidget *p = w->parentWidget(); titulo.isEmpty() && p; p = p->parentWidget()) {
        if (auto *forma = qobject_cast<QFormLayout *>(p->layout()))
            if (auto *etiqueta = qobject_cast<QLabel *>(forma->labelForField(w)))
                titulo = etiqueta->text();
        if (auto *g = qobject_cast<QGroupBox *>(p); titulo.isEmpty() && g)
            titulo = g->title();
    }
    return QLatin1Char('"') + (titulo.isEmpty() ? control : titulo.remove(QLatin1Char('&'))) +
           QLatin1Char('"');
}

GrabacionDatosGenerales::Valores FRMDatosGenerales::valores() const
{
    GrabacionDatosGenerales::Valores v;
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
        for (const FilasDatosGenerales::Campo &c : fila.campos) {
            const QString nombre(c.control);
            QWidget *w = findChild<QWidget *>(nombre);
            if (!w)
                continue;
            if (auto *k = qobject_cast<QCheckBox *>(w))
                v[nombre] = k->isChecked();
            else if (auto *s = qobject_cast<QSpinBox *>(w))
                v[nombre] = s->value();
            else if (auto *n = qobject_cast<EditNumero *>(w))
                v[nombre] = n->Valor();
            else if (auto *f = qobject_cast<EditFecha *>(w))
                v[nombre] = f->Valor();
            else if (auto *l = qobject_cast<QLineEdit *>(w))
                v[nombre] = l->text();
            else if (auto *m = qobject_cast<ComboMultiColumna *>(w))
                // "No generar" clears a code; a blank option is stored as a blank.
                v[nombre] = m->currentIndex() < 0  ? QString()
                            : m->Valor().isEmpty() ? QStringLiteral(" ")
                                                   : m->Valor();
            else if (auto *o = qobject_cast<ListaOpciones *>(w))
                v[nombre] = m_valoresOpciones.at(nombre).value(o->ListIndex());
            else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
                v[nombre] = p->toPlainText();
        }
    auto *provincia = Control<ComboMultiColumna>(QStringLiteral("COMProvincia"));
    v[QStringLiteral("COMProvinciaNombre")] = provincia->Columna(provincia->currentIndex(), 1);
    v[QStringLiteral("IMGBandera")] =
        DatosGenerales.PAIS.trimmed().isEmpty() ? QStringLiteral(" ") : DatosGenerales.PAIS;
    if (Control<QCheckBox>(QStringLiteral("CHKCotizacion"))->isChecked())
        v[QStringLiteral("TXTMontoCred")] = QStringLiteral("C");
    v[QStringLiteral("TXTOpCarta")] =
        Control<QLineEdit>(QStringLiteral("TXTOpCarta"))->text().toInt();
    v[QStringLiteral("EstructuraArticulos")] =
        QVariant::fromValue(m_niveles[Articulos].Estructura());
    v[QStringLiteral("EstructuraClientes")] = QVariant::fromValue(m_niveles[Clientes].Estructura());
    v[QStringLiteral("EstructuraProveedores")] =
        QVariant::fromValue(m_niveles[Proveedores].Estructura());
    return v;
}

Puesto FRMDatosGenerales::puesto() const
{
    Puesto p;
    const auto valorDe = [this](const char *lista, int actual) {
        const QString v = m_valoresOpciones.at(QLatin1String(lista))
                              .value(Control<ListaOpciones>(QLatin1String(lista))->ListIndex());
        return v.isEmpty() ? actual : v.toInt();
    };
    const Puesto leido = LeoPuesto(EmpresaActual, {}, false, m_valorizaciones);
    p.directorio = Control<QLineEdit>(QStringLiteral("TXTEmpresas"))->text();
    p.excel = valorDe("OPTExcelVersion", leido.excel);
    p.word = valorDe("OPTWordVersion", leido.word);
    p.tiempo = Control<QCheckBox>(QStringLiteral("CHKTiempo"))->isChecked();
    p.ultimasEmpresas = Control<QSpinBox>(QStringLiteral("SPNEmpresas"))->value();
    p.editor = Control<QLineEdit>(QStringLiteral("TXTEditor"))->text();
    p.access = Control<QLineEdit>(QStringLiteral("TXTAccess"))->text();
    p.multiplesInstancias =
        Control<QCheckBox>(QStringLiteral("CHKMultiplesInstancias"))->isChecked();
    p.maximizado = Control<QCheckBox>(QStringLiteral("CHKMaximizado"))->isChecked();
    p.sincronizarFecha =
        Control<QCheckBox>(QStringLiteral("CHKSincronizarFechaServidor"))->isChecked();
    p.sucursal = Control<QLineEdit>(QStringLiteral("TXTSucursal"))->text();
    p.ingresaSucursal = Control<QCheckBox>(QStringLiteral("CHKSucursal"))->isChecked();
    p.congelaPrecios = Control<ComboMultiColumna>(QStringLiteral("COMCongelaPrecios"))->Valor();
    p.congelaCotizacion =
        Control<ComboMultiColumna>(QStringLiteral("COMCongelaCotizacion"))->Valor();
    p.valorizacion = Control<ComboMultiColumna>(QStringLiteral("COMValorizacion"))->Valor();
    p.cantidad = Control<ComboMultiColumna>(QStringLiteral("COMCantidad"))->Valor();
    p.puestoVenta = Control<QLineEdit>(QStringLiteral("TXTPuestoVenta"))->text();
    return p;
}

bool FRMDatosGenerales::Acepto()
{
    if (!m_aceptar->isEnabled())
        return false;
    if (Control<QComboBox>(QStringLiteral("COMProvincia"))->currentIndex() < 0)
        return voyA(Empresa, QStringLiteral("COMProvincia"));
    if (Control<QComboBox>(QStringLiteral("COMCodImpuesto"))->currentIndex() < 0)
        return voyA(Empresa, QStringLiteral("COMCodImpuesto"));
    auto *sucursal = Control<QLineEdit>(QStringLiteral("TXTSucursal"));
    sucursal->setText(CompletoSucursal(sucursal->text()));
    auto *empresas = Control<QLineEdit>(QStringLiteral("TXTEmpresas"));
    auto *imagenes = Control<QLineEdit>(QStringLiteral("TXTPathImagen"));
    empresas->setText(empresas->text().trimmed());
    imagenes->setText(imagenes->text().trimmed());
    if (empresas->text().isEmpty())
        return voyA(Registro, QStringLiteral("TXTEmpresas"), 0);
    empresas->setText(CompletoCarpeta(empresas->text()));
    imagenes->setText(CompletoCarpeta(imagenes->text()));
    const QString cuit = Control<QLineEdit>(QStringLiteral("TXTCuit"))->text().trimmed();
    if (DatosGenerales.PAIS.trimmed().isEmpty() && !cuit.isEmpty() &&
        RutinasSarvel::ValidoDigitoCuit(cuit, DatosGenerales.PAIS) == 2)
        return voyA(Empresa, QStringLiteral("TXTCuit"));
    auto *cierre = Control<EditFecha>(QStringLiteral("TXTFechaCierreIVA"));
    if (!cierre->Completa() || !cierre->Valor().isValid())
        return voyA(Minimos, QStringLiteral("TXTFechaCierreIVA"));
    for (const Diferencia &d : kDiferencias)
        if (Control<QComboBox>(QLatin1String(d.nombre))->currentIndex() < 0)
            return voyA(Diferencias, QLatin1String(d.nombre));
    const bool niveles =
        ValidoNiveles(m_niveles[Articulos], m_niveles[Clientes], m_niveles[Proveedores]);
    muestroNiveles(Clientes);
    muestroNiveles(Proveedores);
    if (!niveles)
        return false;

    m_paginas->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cancelar->setEnabled(false);
    const auto habilito = [this] {
        m_paginas->setEnabled(true);
        m_aceptar->setEnabled(true);
        m_cancelar->setEnabled(true);
    };
    // The rows go in one transaction; the workstation's values only once they are in.
    bool releer = false;
    if (!GrabacionDatosGenerales::GraboDatosGenerales(
            valores(), [this](const QString &control) { return tituloDe(control); }, &m_leidas,
            &releer)) {
        if (releer)
            leoDatosGenerales();
        habilito();
        return false;
    }
    if (!GraboPuesto(EmpresaActual, puesto(), m_puestoVenta))
        Dialogos::MsgBox(MensajeRegistroNoGrabado(), Dialogos::Icono::Informacion, windowTitle());
    GraboGrilla(EmpresaActual, m_grilla);
    {
        const Sistema::RelojDeArena reloj;
        RutinasDorsel::CreoCabecerasTablas();
    }
    RutinasSarvel::CargoDatosGenerales();
    m_grabado = true;
    habilito();
    close();
    return true;
}

void FRMDatosGenerales::closeEvent(QCloseEvent *evento)
{
    if (!m_grabado)
        DatosGenerales.PAIS = m_paisInicial;
    QWidget::closeEvent(evento);
}

bool FRMDatosGenerales::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick &&
        std::find(m_banderas.begin(), m_banderas.end(), objeto) != m_banderas.end()) {
        CambioBandera();
        return true;
    }
    if (objeto->objectName() == QLatin1String("TXTFechaCierreIVA")) {
        auto *cierre = static_cast<EditFecha *>(objeto);
        if (evento->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
            RutinasGenerales::AbroCalendario(this, *cierre);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonDblClick && cierre->Valor().isValid()) {
            cierre->setValor(cierre->Valor().addMonths(1));
            return true;
        }
        if (evento->type() == QEvent::FocusOut && cierre->Completa() &&
            !cierre->Valor().isValid() && QApplication::focusWidget() != m_cancelar) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            m_paginas->setCurrentIndex(Minimos);
            cierre->setFocus();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
