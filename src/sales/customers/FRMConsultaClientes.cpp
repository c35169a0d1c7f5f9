#include "FRMConsultaClientes.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesTeclado.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSeccion = QStringLiteral("Consulta Clientes\\");
const QString kMascaraME = QStringLiteral("##########,##0.00");

// The voucher numbers show as branch and number.
void Columnas(BrowseGrid &grilla, std::initializer_list<std::pair<const char *, const char *>> c)
{
    for (const auto &[campo, titulo] : c) {
        const QString nombre = QString::fromLatin1(campo);
        const bool numero = nombre == QLatin1String("CABEZA") || nombre == QLatin1String("NROREAL");
        grilla.AgregoColumna(
            {.DataField = nombre,
             .Caption = QString::fromUtf8(titulo),
             .NumberFormat = numero ? QStringLiteral("&&&&-&&&&&&&&") : QString()});
    }
}

QWidget *Pagina(QLayout *arriba, BrowseGrid *grilla, QLayout *abajo = nullptr)
{
    auto *pagina = new QWidget;
    auto *todo = new QVBoxLayout(pagina);
    if (arriba)
        todo->addLayout(arriba);
    todo->addWidget(grilla, 1);
    if (abajo)
        todo->addLayout(abajo);
    return pagina;
}

QHBoxLayout *Fechas(EditFecha *(&fechas)[2], const char *nombre, QPushButton *boton)
{
    auto *fila = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        fechas[i] = new EditFecha;
        fechas[i]->setObjectName(QLatin1String(nombre) + QLatin1Char('_') + QString::number(i));
        fila->addWidget(new QLabel(i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta")));
        fila->addWidget(fechas[i]);
    }
    fila->addWidget(boton);
    fila->addStretch();
    return fila;
}

QLabel *Saldo(const char *nombre)
{
    auto *etiqueta = new QLabel(QStringLiteral("0,00"));
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiqueta;
}

} // namespace

FRMConsultaClientes::FRMConsultaClientes(QWidget *padre)
    : QDialog(padre), TabDatos(new QTabWidget), m_tabla(new BrowseGrid), m_cuenta(new BrowseGrid),
      m_valores(new BrowseGrid), CHKPedirRangos(new QCheckBox(QStringLiteral("&Solicitar Rango"))),
      FRARango(new QGroupBox), CMDContinuar(new QPushButton(QStringLiteral("Ac&eptar"))),
      LBLTexto(new QLabel(QStringLiteral("Solo los facturables"))), LBLSaldoML(Saldo("LBLSaldoML")),
      LBLSaldoME(Saldo("LBLSaldoME")), LBLSaldoVML(Saldo("LBLSaldoVML")),
      LBLSaldoVME(Saldo("LBLSaldoVME")), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaClientes"));
    setWindowTitle(QStringLiteral("Consulta de Clientes"));
    setSizeGripEnabled(true);
    m_multiple = std::exchange(CodigoConsulta, QString()).trimmed() == QLatin1String("V");
    m_filtro = SubtipoConsulta.trimmed();

    TabDatos->setObjectName(QStringLiteral("TabDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_cuenta->setObjectName(QStringLiteral("Tabla2"));
    m_valores->setObjectName(QStringLiteral("Tabla3"));
    CHKPedirRangos->setObjectName(QStringLiteral("CHKPedirRangos"));
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    LBLTexto->setObjectName(QStringLiteral("LBLTexto"));
    QFont negrita = LBLTexto->font();
    negrita.setBold(true);
    LBLTexto->setFont(negrita);
    LBLTexto->setVisible(m_filtro == QLatin1String("F"));
    auto *rango = new QHBoxLayout(FRARango);
    for (int i = 0; i < 2; ++i) {
        TXTDHCliente[i] = new QLineEdit;
        TXTDHCliente[i]->setObjectName(QStringLiteral("TXTDHCliente_") + QString::number(i));
        TXTDHCliente[i]->setMaxLength(7);
        rango->addWidget(new QLabel(i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta")));
        rango->addWidget(TXTDHCliente[i]);
    }
    m_rango = std::make_unique<RangoDeCodigos>(*this, *TXTDHCliente[0], *TXTDHCliente[1],
                                               *CMDCancelar, QStringLiteral("C"));
    rango->addWidget(CMDContinuar);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(CHKPedirRangos);
    arriba->addWidget(FRARango, 1);
    arriba->addWidget(LBLTexto);
    TabDatos->addTab(Pagina(arriba, m_tabla), QStringLiteral("C&lientes"));

    auto *actualizoCuenta = new QPushButton(QStringLiteral("Ac&tualizar"));
    actualizoCuenta->setObjectName(QStringLiteral("CMDCuenta"));
    auto *totalesCuenta = new QHBoxLayout;
    totalesCuenta->addStretch();
    totalesCuenta->addWidget(new QLabel(QStringLiteral("Saldo ML")));
    totalesCuenta->addWidget(LBLSaldoML);
    totalesCuenta->addWidget(new QLabel(QStringLiteral("Saldo ME")));
    totalesCuenta->addWidget(LBLSaldoME);
    TabDatos->addTab(
        Pagina(Fechas(TXTFechaCuenta, "TXTFechaCuenta", actualizoCuenta), m_cuenta, totalesCuenta),
        QStringLiteral("C&uentas Corrientes"));
    auto *actualizoValores = new QPushButton(QStringLiteral("Ac&tualizar"));
    actualizoValores->setObjectName(QStringLiteral("CMDValores"));
    auto *totalesValores = new QHBoxLayout;
    totalesValores->addStretch();
    totalesValores->addWidget(new QLabel(QStringLiteral("Saldo ML")));
    totalesValores->addWidget(LBLSaldoVML);
    totalesValores->addWidget(new QLabel(QStringLiteral("Saldo ME")));
    totalesValores->addWidget(LBLSaldoVME);
    TabDatos->addTab(Pagina(Fechas(TXTFechaValores, "TXTFechaValores", actualizoValores), m_valores,
                            totalesValores),
                     QStringLiteral("&Valores"));

    QHBoxLayout *botones =
        Botonera(CMDAceptar, CMDCancelar, {CMDContinuar, actualizoCuenta, actualizoValores});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TabDatos, 1);
    todo->addLayout(botones);
    resize(780, 460);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, kSeccion);
    RutinasGenerales::LeoSolicitudRango(*CHKPedirRangos, kSeccion);

    const std::pair<const char *, const char *> clientes[] = {
        {"NUMERO", "Número"},           {"RAZONSOC", "Razón Social"},   {"DIRECCION", "Dirección"},
        {"LOCALIDAD", "Localidad"},     {"CODPOSTAL", "Código Postal"}, {"PROVINCIA", "Provincia"},
        {"CUIT", "C.U.I.T."},           {"AGRUPA", "Agrupamiento"},     {"IMPUESTO", "Impuesto"},
        {"FECINHAB", "Inhabilitación"}, {"AUXILIAR1", "Auxiliar 1"},    {"AUXILIAR2", "Auxiliar 2"},
        {"AUXILIAR3", "Auxiliar 3"},    {"AUXILIAR4", "Auxiliar 4"},    {"TELEFONOS", "Teléfonos"}};
    for (const auto &[campo, titulo] : clientes)
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(titulo)});
    if (!EtiquetaIdTributaria.isEmpty()) {
        ColumnaGrilla cuit = m_tabla->Columna(6);
        cuit.Caption = EtiquetaIdTributaria;
        m_tabla->setColumna(6, cuit);
    }
    RutinasGrilla::PongoTitulosAuxiliares(QLatin1Char('C'), *m_tabla);
    Columnas(*m_cuenta, {{"CABEZA", "Cabeza"},
                         {"CODCABEZA", "Código"},
                         {"LETRA", "Letra"},
                         {"NROREAL", "Número Real"},
                         {"FECEMISION", "Emisión"},
                         {"FECVENC", "Vencimiento"},
                         {"VENDEDOR", "Vendedor"},
                         {"TOTALML", "Total M.L."},
                         {"SALDOML", "Saldo M.L."},
                         {"TOTALME", "Total M.E."},
                         {"SALDOME", "Saldo M.E."},
                         {"MONEDAORIG", "Moneda"},
                         {"COTIZACION", "Cotización"}});
    Columnas(*m_valores, {{"CODVALOR", "C.V."},
                          {"SUCVALOR", "Sucursal"},
                          {"NROVALOR", "Número"},
                          {"FECHA", "Emisión"},
                          {"CODIGO", "Cód."},
                          {"CASA", "Sucursal"},
                          {"NUMERO", "Comprobante"},
                          {"RNG", "Rng."},
                          {"TALON", "Talón"},
                          {"BANCO", "Banco"},
                          {"CLEARING", "Clearing"},
                          {"FVTO", "Vencimiento"},
                          {"CANTCUOTAS", "Cuotas"},
                          {"IMPLOCAL", "Importe.M.Local"},
                          {"IMPEXTR", "Importe M.Ext."},
                          {"CDE", "CDE"},
                          {"CDT", "CDT"},
                          {"MONEDA", "Moneda"},
                          {"FECDEN", "F.Dep./Ent."},
                          {"CTAORIGEN", "Cta.Orig."},
                          {"ORIGEN", "Origen"},
                          {"CTADESTINO", "Cta.Dest."},
                          {"DESTINO", "Destino"},
                          {"CODRECH", "Rech."},
                          {"AUTORIZ", "Autoriz."},
                          {"NUMTARJ", "Nro.Tarjeta"}});
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("Consulta Clientes"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_cuenta,
                                                  QStringLiteral("Consulta Clientes/CtaCte"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_valores,
                                                  QStringLiteral("Consulta Clientes/Valores"));
    m_tabla->Vista()->setSelectionMode(m_multiple ? QAbstractItemView::MultiSelection
                                                  : QAbstractItemView::SingleSelection);
    for (EditFecha *desde : {TXTFechaCuenta[0], TXTFechaValores[0]})
        desde->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
    for (EditFecha *hasta : {TXTFechaCuenta[1], TXTFechaValores[1]})
        hasta->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
    for (EditFecha *fecha :
         {TXTFechaCuenta[0], TXTFechaCuenta[1], TXTFechaValores[0], TXTFechaValores[1]})
        fecha->installEventFilter(this);

    const auto preparo = [](EstadoGrilla &e, BrowseGrid *grilla, const char *select,
                            const char *orden, const char *nombre) {
        e.grilla = grilla;
        e.conexion = ConexionGestionData.get();
        e.select = QString::fromLatin1(select);
        e.orden = QString::fromLatin1(orden);
        e.nombre = QString::fromLatin1(nombre);
    };
    preparo(m_estado, m_tabla,
            "SELECT NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,CUIT,AGRUPA,IMPUESTO,"
            "FECINHAB,TELEFONOS,AUXILIAR1,AUXILIAR2,AUXILIAR3,AUXILIAR4 FROM CLIENTES ",
            " ORDER BY NUMERO", "Consulta Clientes");
    m_estado.where = ConsultaClientes::WhereClientes(m_filtro);
    preparo(m_estadoCuenta, m_cuenta,
            "SELECT CABEZA,CODCABEZA,LETRA,NROREAL,FECEMISION,FECVENC,VENDEDOR,TOTALML,SALDOML,"
            "TOTALME,SALDOME,MONEDAORIG,COTIZACION FROM CTACLI",
            " ORDER BY CLIENTE,CABEZA,CODCABEZA", "Consulta Clientes/CtaCte");
    preparo(m_estadoValores, m_valores, "SELECT * FROM VALOR",
            " ORDER BY CODVALOR,SUCVALOR,NROVALOR", "Consulta Clientes/Valores");
    FRARango->setEnabled(CHKPedirRangos->isChecked());
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoCuenta, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoValores, true);

    connect(CHKPedirRangos, &QCheckBox::toggled, FRARango, &QWidget::setEnabled);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMConsultaClientes::AbroRango);
    connect(actualizoCuenta, &QPushButton::clicked, this, &FRMConsultaClientes::ActualizoCuenta);
    connect(actualizoValores, &QPushButton::clicked, this, &FRMConsultaClientes::ActualizoValores);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsultaClientes::Elijo);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, &FRMConsultaClientes::Elijo);
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            return;
        QMenu menu;
        QAction *imagenes = menu.addAction(QStringLiteral("Imagenes o Adjuntos"));
        imagenes->setEnabled(!MenuABM::CodigoActual(*m_tabla).isEmpty());
        if (menu.exec(QCursor::pos()) == imagenes)
            RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("C") +
                                                   MenuABM::CodigoActual(*m_tabla));
    });
    connect(m_cuenta, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuCuenta();
    });
    connect(m_valores, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuValores();
    });
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, &FRMConsultaClientes::CambioCliente);
    m_tabla->Vista()->installEventFilter(this);
}

FRMConsultaClientes::~FRMConsultaClientes() = default;

void FRMConsultaClientes::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (std::exchange(m_activada, true))
        return;
    QTimer::singleShot(0, this, &FRMConsultaClientes::AccionInicial);
}

void FRMConsultaClientes::AccionInicial()
{
    // The function key's action of the caller: the filter or the find dialog on the code or the
    // name column; nothing while a range is asked for.
    const QString accion = std::exchange(AccionConsulta, QString());
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AccionDeConsulta(*this, m_estado, accion, u"ND");
}

void FRMConsultaClientes::Elijo()
{
    if (m_multiple) {
        Sistema::RelojDeArena reloj;
        QStringList codigos;
        for (int fila : m_tabla->FilasEnOrdenDeSeleccion())
            codigos << m_tabla->Texto(fila, 0);
        CodigoConsulta = ConsultaClientes::RespuestaMultiple(codigos);
        accept();
        return;
    }
    const QString codigo = MenuABM::CodigoActual(*m_tabla);
    if (codigo.isEmpty())
        return;
    CodigoConsulta = codigo;
    RutinasGenerales::ParametrosTexto[0] = m_tabla->Texto(m_tabla->FilaActual(), 1);
    accept();
}

void FRMConsultaClientes::AbroRango()
{
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    const ConsultaClientes::Parte rango =
        ConsultaClientes::WhereRango(TXTDHCliente[0]->text(), TXTDHCliente[1]->text(), m_filtro);
    m_estado.where = rango.where;
    m_estado.valoresWhere = rango.valores;
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->setFocus();
}

void FRMConsultaClientes::MuestroSaldos(QLabel *local, QLabel *extranjero,
                                        const ConsultaClientes::Saldos &s)
{
    local->setText(RutinasGenerales::FormateoPatron(s.local, DatosGenerales.FormatoImportes));
    extranjero->setText(RutinasGenerales::FormateoPatron(s.extranjero, kMascaraME));
}

void FRMConsultaClientes::CambioCliente()
{
    for (QLabel *l : {LBLSaldoML, LBLSaldoVML})
        l->setText(RutinasGenerales::FormateoPatron(0, DatosGenerales.FormatoImportes));
    for (QLabel *l : {LBLSaldoME, LBLSaldoVME})
        l->setText(RutinasGenerales::FormateoPatron(0, kMascaraME));
    // The other customer's vouchers and values are not shown under this one.
    for (BrowseGrid *g : {m_cuenta, m_valores})
        if (g->CantidadFilas() > 0)
            g->Enlazo(nullptr);
}

void FRMConsultaClientes::ReponoFecha(EditFecha *fecha)
{
    const bool desde = fecha == TXTFechaCuenta[0] || fecha == TXTFechaValores[0];
    fecha->setValor(desde ? DatosGenerales.PeriodoFondos.IngresoDesde
                          : DatosGenerales.PeriodoFondos.IngresoHasta);
    Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion, windowTitle());
    fecha->setFocus();
}

bool FRMConsultaClientes::FechasValidas(EditFecha *desde, EditFecha *hasta)
{
    for (EditFecha *f : {desde, hasta})
        if (!f->Valor().isValid()) {
            ReponoFecha(f);
            return false;
        }
    return true;
}

void FRMConsultaClientes::ActualizoCuenta()
{
    if (!FechasValidas(TXTFechaCuenta[0], TXTFechaCuenta[1]))
        return;
    const auto parte =
        ConsultaClientes::WhereCuenta(MenuABM::CodigoActual(*m_tabla), TXTFechaCuenta[0]->Valor(),
                                      TXTFechaCuenta[1]->Valor(), m_filtroCuenta);
    m_estadoCuenta.where = parte.where;
    m_estadoCuenta.valoresWhere = parte.valores;
    RutinasGrilla::AbroGrilla(*this, m_estadoCuenta);
    MuestroSaldos(LBLSaldoML, LBLSaldoME, ConsultaClientes::SumoCuenta(parte));
}

void FRMConsultaClientes::ActualizoValores()
{
    if (!FechasValidas(TXTFechaValores[0], TXTFechaValores[1]))
        return;
    const auto parte =
        ConsultaClientes::WhereValores(MenuABM::CodigoActual(*m_tabla), TXTFechaValores[0]->Valor(),
                                       TXTFechaValores[1]->Valor(), m_filtroValores);
    m_estadoValores.where = parte.where;
    m_estadoValores.valoresWhere = parte.valores;
    RutinasGrilla::AbroGrilla(*this, m_estadoValores);
    MuestroSaldos(LBLSaldoVML, LBLSaldoVME, ConsultaClientes::SumoValores(parte));
}

void FRMConsultaClientes::MenuCuenta()
{
    QMenu menu;
    const bool banderas[] = {m_filtroCuenta.todos, m_filtroCuenta.menor, m_filtroCuenta.mayor,
                             m_filtroCuenta.igual, m_filtroCuenta.distinto};
    int i = 0;
    for (const char *texto : {"Todos", "Saldo < 0", "Saldo > 0", "Saldo = 0", "Saldo <> 0"}) {
        QAction *a = menu.addAction(QString::fromLatin1(texto));
        a->setCheckable(true);
        a->setChecked(banderas[i]);
        a->setData(i++);
    }
    if (QAction *elegida = menu.exec(QCursor::pos())) {
        ConsultaClientes::ElijoFiltroCuenta(m_filtroCuenta, elegida->data().toInt());
        ActualizoCuenta();
    }
}

void FRMConsultaClientes::MenuValores()
{
    QMenu menu;
    auto &f = m_filtroValores;
    const auto item = [&menu](const QString &texto, bool marcado) {
        QAction *a = menu.addAction(texto);
        a->setCheckable(true);
        a->setChecked(marcado);
        return a;
    };
    QAction *cheques = item(QStringLiteral("Cheques"), f.cheques);
    QAction *documentos = item(QStringLiteral("Documentos"), f.documentos);
    QAction *tarjetas = item(QStringLiteral("Tarjetas"), f.tarjetas);
    menu.addSeparator();
    QAction *emision = item(QStringLiteral("Por Fecha &Emision"), !f.porVencimiento);
    QAction *vencimiento = item(QStringLiteral("Por Fecha &Vencimiento"), f.porVencimiento);
    menu.addSeparator();
    QAction *cartera = item(QStringLiteral("En Cartera"), f.enCartera);
    QAction *elegida = menu.exec(QCursor::pos());
    if (elegida == nullptr)
        return;
    if (elegida == cheques)
        f.cheques = !f.cheques;
    else if (elegida == documentos)
        f.documentos = !f.documentos;
    else if (elegida == tarjetas)
        f.tarjetas = !f.tarjetas;
    else if (elegida == emision || elegida == vencimiento)
        f.porVencimiento = elegida == vencimiento;
    else if (elegida == cartera)
        f.enCartera = !f.enCartera;
    ActualizoValores();
}

bool FRMConsultaClientes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            Elijo();
            return true;
        }
        if (RutinasGenerales::TeclaDeBusqueda(*tecla, *m_tabla))
            return true;
    }
    if (m_rango->Evento(objeto, evento))
        return true;
    // A date left invalid is put back, unless the user is leaving.
    if (auto *fecha = qobject_cast<EditFecha *>(objeto);
        fecha && evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus() &&
        fecha->Completa() && !fecha->Valor().isValid())
        QTimer::singleShot(0, this, [this, fecha] { ReponoFecha(fecha); });
    return QDialog::eventFilter(objeto, evento);
}

void FRMConsultaClientes::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        m_rango->Enter();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMConsultaClientes::done(int resultado)
{
    if (resultado != QDialog::Accepted)
        CodigoConsulta.clear();
    RutinasGenerales::GraboPosicionVentana(this, kSeccion);
    RutinasGenerales::GraboSolicitudRango(*CHKPedirRangos, kSeccion);
    SubtipoConsulta.clear();
    QDialog::done(resultado);
}
