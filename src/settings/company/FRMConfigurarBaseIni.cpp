#include "FRMConfigurarBaseIni.h"

#include "Botonera.h"
#include "ConfiguracionGrilla.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "GrillaEmpresas.h"
#include "Instalacion.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "UltimaEmpresaUsuario.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using ConfiguracionBaseIni::Clave;
using ConfiguracionBaseIni::Conexion;
using ConfiguracionBaseIni::Dialecto;

namespace {

const QString kTitulo = QStringLiteral("Configurar Conexión a la Base de Datos");
const QString kDiseno = QStringLiteral("ConfigurarBaseIni");

QLineEdit *caja(const QString &nombre, int indice, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre + QString::number(indice));
    return c;
}

} // namespace

FRMConfigurarBaseIni::FRMConfigurarBaseIni(QWidget *padre)
    : QDialog(padre), SSTab1(new QTabWidget(this)), Tabla(new GrillaArreglo(this)),
      COMBaseDatos(new QComboBox(this)), TXTVersionBase(new QLineEdit(this)),
      CHKUsarDAO(new QCheckBox(QStringLiteral("&Usar DAO"), this)),
      TXTDeleteFrom(new QLineEdit(this)),
      CHKTransacciones(new QCheckBox(QStringLiteral("&Transacciones"), this)),
      TXTPassword(new QLineEdit(this)),
      CHKConectarContabilidad(
          new QCheckBox(QStringLiteral("Conectar con la Base de Datos de Contabilidad"), this)),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConfigurarBaseIni"));
    setWindowTitle(kTitulo);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Tabla->setObjectName(QStringLiteral("Tabla"));
    COMBaseDatos->setObjectName(QStringLiteral("COMBaseDatos0"));
    TXTVersionBase->setObjectName(QStringLiteral("TXTVersionBase"));
    CHKUsarDAO->setObjectName(QStringLiteral("CHKUsarDAO0"));
    TXTDeleteFrom->setObjectName(QStringLiteral("TXTDeleteFrom0"));
    CHKTransacciones->setObjectName(QStringLiteral("CHKTransacciones0"));
    TXTPassword->setObjectName(QStringLiteral("TXTPassword0"));
    CHKConectarContabilidad->setObjectName(QStringLiteral("CHKConectarContabilidad"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);

    // Companies.
    auto *empresas = new QWidget(SSTab1);
    GrillaEmpresas::Armo(*Tabla, m_filas);
    QTableView *vista = Tabla->Vista();
    vista->installEventFilter(this);
    // The user's layout, and the grid toolkit's menu on the right button and the context-menu
    // key.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*Tabla, kDiseno);
    RutinasGrilla::ConectoMenuGrilla(*this, *Tabla, kDiseno);
    (new QVBoxLayout(empresas))->addWidget(Tabla);
    SSTab1->addTab(empresas, QStringLiteral("&Empresas"));

    // The company database.
    auto *gestion = new QWidget(SSTab1);
    auto *tipo = new QGroupBox(QStringLiteral("&Tipo de Base de datos"), gestion);
    COMBaseDatos->setEditable(true);
    COMBaseDatos->addItems(ConfiguracionBaseIni::Motores());
    auto *filaTipo = new QHBoxLayout(tipo);
    filaTipo->addWidget(COMBaseDatos, 1);
    filaTipo->addWidget(new QLabel(QStringLiteral("Versión de la Base de Datos"), tipo));
    filaTipo->addWidget(TXTVersionBase);
    filaTipo->addWidget(CHKUsarDAO);
    m_grupos[0] = armoGrupo(0, gestion);
    m_principal = armoDialecto(QStringLiteral("C&liente Servidor"), 0, gestion);
    auto *etiquetaDelete = new QLabel(QStringLiteral("&Delete From"), gestion);
    etiquetaDelete->setBuddy(TXTDeleteFrom);
    m_principal.marco->layout()->addWidget(etiquetaDelete);
    m_principal.marco->layout()->addWidget(TXTDeleteFrom);
    m_grilla = armoDialecto(QStringLiteral("G&rillas Cliente Servidor"), 1, gestion);
    auto *panelClave = new QWidget(gestion);
    auto *filaClave = new QHBoxLayout(panelClave);
    auto *etiquetaClave = new QLabel(QStringLiteral("Co&ntraseña ADMIN"), panelClave);
    etiquetaClave->setBuddy(TXTPassword);
    TXTPassword->setEchoMode(QLineEdit::Password);
    filaClave->addWidget(etiquetaClave);
    filaClave->addWidget(TXTPassword);
    filaClave->addWidget(CHKTransacciones);
    filaClave->addStretch();
    auto *disposicionGestion = new QGridLayout(gestion);
    disposicionGestion->addWidget(tipo, 0, 0, 1, 2);
    disposicionGestion->addWidget(m_grupos[0].marco, 1, 0, 1, 2);
    disposicionGestion->addWidget(m_principal.marco, 2, 0);
    disposicionGestion->addWidget(m_grilla.marco, 2, 1);
    disposicionGestion->addWidget(panelClave, 3, 0, 1, 2);
    // The database's settings are taller than a laptop's screen: they scroll, and the window
    // keeps its buttons in view.
    SSTab1->addTab(Campos::Desplazable(gestion), QStringLiteral("&Gestión"));

    // The accounting database.
    auto *contabilidad = new QWidget(SSTab1);
    m_grupos[1] = armoGrupo(1, contabilidad);
    auto *disposicionContable = new QVBoxLayout(contabilidad);
    disposicionContable->addWidget(CHKConectarContabilidad);
    disposicionContable->addWidget(m_grupos[1].marco);
    disposicionContable->addStretch();
    SSTab1->addTab(contabilidad, QStringLiteral("C&ontabilidad"));

    // The SQL trace.
    auto *seguimiento = new QWidget(SSTab1);
    auto *operaciones = new QGroupBox(
        QStringLiteral("Habilitar el Seguimiento para las siguientes operaciones:"), seguimiento);
    auto *listaOperaciones = new QVBoxLayout(operaciones);
    const char *textos[] = {"SELECT (Leer Registros)", "INSERT (Guardar Registros)",
                            "UPDATE (Actualizar Registros)", "DELETE (Eliminar Registros)"};
    for (int i = 0; i < 4; ++i) {
        CHKOperacion[i] = new QCheckBox(QString::fromLatin1(textos[i]), operaciones);
        CHKOperacion[i]->setObjectName(QStringLiteral("CHKOperacion") + QString::number(i));
        listaOperaciones->addWidget(CHKOperacion[i]);
    }
    auto *disposicionSeguimiento = new QVBoxLayout(seguimiento);
    disposicionSeguimiento->addWidget(operaciones);
    // Both notes in bold: tracing slows every workstation down.
    for (const QString &nota : QStringList{
             QStringLiteral("NOTA:"),
             QStringLiteral("Estas opciones permiten configurar el sistema a modo de testeo.\n\n"
                            "No las habilite sin antes consultar con el personal técnico de ") +
                 Instalacion::Fabricante()}) {
        auto *lblNota = new QLabel(nota, seguimiento);
        QFont f = lblNota->font();
        f.setBold(true);
        lblNota->setFont(f);
        lblNota->setWordWrap(true);
        disposicionSeguimiento->addWidget(lblNota);
    }
    disposicionSeguimiento->addStretch();
    SSTab1->addTab(seguimiento, QStringLiteral("&Seguimiento"));

    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(SSTab1, 1);
    todo->addLayout(botones);
    resize(720, 600);
    RutinasGenerales::InicializoFormulario(this);
    Campos::AjustoAPantalla(*this);

    connect(vista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { alElegirEmpresa(); });
    connect(vista, &QTableView::doubleClicked, this, [this] {
        SSTab1->setCurrentIndex(1);
        COMBaseDatos->setFocus();
    });
    connect(vista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
        m_lista.OrdenoPorColumna(columna);
        lleno(0);
    });
    connect(COMBaseDatos, &QComboBox::currentTextChanged, this, [this] { alCambiarMotor(); });
    connect(CHKConectarContabilidad, &QCheckBox::clicked, this, [this] {
        m_claveComoGestion =
            CHKConectarContabilidad->isChecked() && m_grupos[0].clave->text().isEmpty();
        alConectarContabilidad();
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { alCambiarTab(tab); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_archivoLeido = m_lista.Cargo(true, ConstantesInicio::LeoUltimaEmpresa());
    alCambiarMotor();
    alConectarContabilidad();
    lleno(0);
    // An unreadable company file leaves one empty row and nothing to write to.
    if (!m_archivoLeido) {
        m_filas.Redimensiono(1, 2);
        Tabla->Refresco();
    }
    alCambiarTab(0);
}

FRMConfigurarBaseIni::~FRMConfigurarBaseIni() = default;

FRMConfigurarBaseIni::Grupo FRMConfigurarBaseIni::armoGrupo(int indice, QWidget *pagina)
{
    Grupo g{};
    g.marco = new QGroupBox(pagina);
    g.marco->setObjectName(QStringLiteral("Marco") + QString::number(indice));
    g.nombre = caja(QStringLiteral("TXTNombre"), indice, g.marco);
    g.examinar = new QPushButton(QStringLiteral("...."), g.marco);
    g.examinar->setObjectName(QStringLiteral("CMDBase") + QString::number(indice));
    g.usuario = caja(QStringLiteral("TXTUsuario"), indice, g.marco);
    g.etiquetaUsuario = new QLabel(QStringLiteral("&Usuario"), g.marco);
    g.dsn = caja(QStringLiteral("TXTDSN"), indice, g.marco);
    g.server = caja(QStringLiteral("TXTServer"), indice, g.marco);
    g.etiquetaServer = new QLabel(QStringLiteral("&Server"), g.marco);
    g.proveedor = caja(QStringLiteral("TXTProveedor"), indice, g.marco);
    g.clave = caja(QStringLiteral("TXTPasswordBD"), indice, g.marco);
    g.clave->setEchoMode(QLineEdit::Password);
    g.borroClave = new QCheckBox(QStringLiteral("&Borrar la contraseña guardada"), g.marco);
    g.borroClave->setObjectName(QStringLiteral("CHKBorroClave") + QString::number(indice));
    g.seguridad = new QCheckBox(QStringLiteral("Seguridad a &nivel de Usuario, sólo para Access "
                                               "(Archivo de Seguridad System.mdw)"),
                                g.marco);
    g.seguridad->setObjectName(QStringLiteral("CHKSeguridad") + QString::number(indice));
    g.systemMdw = caja(QStringLiteral("TXTSystemMDW"), indice, g.marco);
    g.examinarMdw = new QPushButton(QStringLiteral("...."), g.marco);
    g.examinarMdw->setObjectName(QStringLiteral("CMDSystemMDW") + QString::number(indice));

    auto *f = new QGridLayout(g.marco);
    const auto fila = [&](int r, QLabel *etiqueta, QWidget *control, QWidget *extra = nullptr) {
        etiqueta->setBuddy(control);
        f->addWidget(etiqueta, r, 0);
        f->addWidget(control, r, 1, 1, extra == nullptr ? 2 : 1);
        if (extra != nullptr)
            f->addWidget(extra, r, 2);
    };
    fila(0, new QLabel(QStringLiteral("Nombre de la Base de Datos"), g.marco), g.nombre,
         g.examinar);
    fila(1, g.etiquetaUsuario, g.usuario);
    fila(2, new QLabel(QStringLiteral("Co&nexión"), g.marco), g.dsn);
    fila(3, g.etiquetaServer, g.server);
    fila(4, new QLabel(QStringLiteral("&Proveedor"), g.marco), g.proveedor);
    fila(5, new QLabel(QStringLiteral("C&ontraseña"), g.marco), g.clave, g.borroClave);
    f->addWidget(g.seguridad, 6, 0, 1, 3);
    fila(7, new QLabel(QStringLiteral("Archivo de Seguridad"), g.marco), g.systemMdw,
         g.examinarMdw);

    // Typing a new password and clearing the stored one exclude each other.
    // A password typed or cleared for the accounting connection is its own.
    connect(g.clave, &QLineEdit::textEdited, this, [this, indice] {
        m_grupos[indice].borroClave->setChecked(false);
        if (indice == 1)
            m_claveComoGestion = false;
    });
    connect(g.borroClave, &QCheckBox::toggled, this, [this, indice](bool borro) {
        if (borro)
            m_grupos[indice].clave->clear();
        if (borro && indice == 1)
            m_claveComoGestion = false;
    });
    connect(g.seguridad, &QCheckBox::toggled, this, [this, indice] { alTildarSeguridad(indice); });
    connect(g.examinar, &QPushButton::clicked, this, [this, indice] { examino(indice); });
    connect(g.examinarMdw, &QPushButton::clicked, this, [this, indice] { examinoMdw(indice); });
    return g;
}

FRMConfigurarBaseIni::GrupoDialecto FRMConfigurarBaseIni::armoDialecto(const QString &titulo,
                                                                       int indice, QWidget *pagina)
{
    GrupoDialecto g{};
    g.marco = new QGroupBox(titulo, pagina);
    g.si = new QRadioButton(QStringLiteral("Sí"), g.marco);
    g.no = new QRadioButton(QStringLiteral("No"), g.marco);
    g.si->setObjectName(
        (indice == 0 ? QStringLiteral("OPTOption") : QStringLiteral("OPTDynasetData")) +
        QStringLiteral("Si"));
    auto *grupo = new QButtonGroup(g.marco);
    grupo->addButton(g.si);
    grupo->addButton(g.no);
    g.wildcard = caja(QStringLiteral("TXTWilcard"), indice, g.marco);
    g.fecha = caja(QStringLiteral("TXTFecha"), indice, g.marco);
    g.concatenacion = caja(QStringLiteral("TXTConcatenacion"), indice, g.marco);
    g.formato = new QComboBox(g.marco);
    g.formato->setObjectName(QStringLiteral("COMFormatoFecha") + QString::number(indice));
    g.formato->setEditable(true);
    g.formato->addItems(ConfiguracionBaseIni::FormatosFecha());
    auto *f = new QVBoxLayout(g.marco);
    auto *opciones = new QHBoxLayout;
    opciones->addWidget(g.si);
    opciones->addWidget(g.no);
    f->addLayout(opciones);
    for (auto [texto, control] : {std::pair<const char *, QWidget *>{"&Wildcard", g.wildcard},
                                  {"&Fecha", g.fecha},
                                  {"Conca&tenación", g.concatenacion},
                                  {"&Formato Fecha", g.formato}}) {
        auto *etiqueta = new QLabel(QString::fromUtf8(texto), g.marco);
        etiqueta->setBuddy(control);
        f->addWidget(etiqueta);
        f->addWidget(control);
    }
    return g;
}

void FRMConfigurarBaseIni::lleno(int fila)
{
    const QList<RutinasGenerales::Empresa> &empresas = m_lista.Empresas();
    GrillaEmpresas::Lleno(m_filas, empresas);
    // The row is chosen anew even when it keeps its number: a sort puts another company there.
    {
        const QSignalBlocker bloqueo(Tabla->Vista()->selectionModel());
        Tabla->Refresco();
        if (fila >= 0 && fila < empresas.size()) {
            Tabla->setCeldaActual(fila, Tabla->ColumnaActual());
            Tabla->Vista()->selectRow(fila);
        }
    }
    alElegirEmpresa();
}

void FRMConfigurarBaseIni::alElegirEmpresa()
{
    const int fila = Tabla->FilaActual();
    const QList<RutinasGenerales::Empresa> &empresas = m_lista.Empresas();
    if (fila < 0 || fila >= empresas.size())
        return;
    const RutinasGenerales::Empresa &e = empresas.at(fila);
    setWindowTitle(kTitulo + QStringLiteral(" [") + e.Nombre + QLatin1Char(']'));
    // A row without a folder reads nothing: the fields keep what they showed.
    m_carpeta = RutinasGenerales::ResuelvoCarpetaEmpresa(e.Carpeta.trimmed());
    if (m_carpeta.isEmpty())
        return;
    leo();
}

void FRMConfigurarBaseIni::leo()
{
    m_leidos = ConfiguracionBaseIni::Leo(m_carpeta);
    muestro(0);
    muestro(1);
}

void FRMConfigurarBaseIni::LeoBaseIni(int indice)
{
    m_leidos = ConfiguracionBaseIni::Leo(m_carpeta);
    muestro(indice);
}

void FRMConfigurarBaseIni::muestro(int indice)
{
    const ConfiguracionBaseIni::Datos &d = m_leidos;
    const Conexion &c = indice == 0 ? d.gestion : d.contabilidad;
    Grupo &g = m_grupos[indice];
    if (indice == 0) {
        {
            // The engine's defaults first, so that the file's values overwrite them.
            const QSignalBlocker bloqueo(COMBaseDatos);
            COMBaseDatos->setCurrentText(c.base);
        }
        alCambiarMotor();
        pongoDialecto(m_principal, d.principal);
        TXTDeleteFrom->setText(d.deleteFrom);
        pongoDialecto(m_grilla, d.grilla);
        TXTVersionBase->setText(d.version);
        CHKTransacciones->setChecked(d.transacciones);
        CHKUsarDAO->setChecked(d.usarDao);
        TXTPassword->clear();
        for (int i = 0; i < 4; ++i)
            CHKOperacion[i]->setChecked(d.trazas[i]);
    } else {
        CHKConectarContabilidad->setChecked(d.conectarContabilidad);
        alConectarContabilidad();
        m_claveComoGestion = false;
    }
    g.nombre->setText(c.archivo);
    g.server->setText(c.server);
    g.proveedor->setText(c.proveedor);
    g.usuario->setText(c.usuario);
    g.dsn->setText(c.conexion);
    // The stored password stays in the file: the box only says whether there is one.
    g.clave->clear();
    g.borroClave->setChecked(false);
    g.clave->setPlaceholderText(c.conClave ? QStringLiteral("(guardada)") : QString());
    const bool mdw = ConfiguracionBaseIni::EsAccess(COMBaseDatos->currentText()) &&
                     !c.systemMdw.trimmed().isEmpty();
    g.seguridad->setChecked(mdw);
    g.systemMdw->setText(mdw ? c.systemMdw : QString());
    alTildarSeguridad(indice);
}

void FRMConfigurarBaseIni::alCambiarMotor()
{
    for (GrupoDialecto *d : {&m_principal, &m_grilla})
        d->marco->setEnabled(true);
    for (Grupo &g : m_grupos) {
        for (QWidget *w : std::initializer_list<QWidget *>{g.nombre, g.usuario, g.dsn, g.server,
                                                           g.proveedor, g.examinar})
            w->setEnabled(true);
        g.etiquetaServer->setText(QStringLiteral("&Server"));
        g.etiquetaUsuario->setText(QStringLiteral("&Usuario"));
    }
    TXTVersionBase->setVisible(false);

    const ConfiguracionBaseIni::Defectos d =
        ConfiguracionBaseIni::DefectosDe(COMBaseDatos->currentText());
    Grupo &g = m_grupos[0];
    if (d.conocido) {
        if (d.usuario)
            g.usuario->setText(*d.usuario);
        if (d.conexion)
            g.dsn->setText(*d.conexion);
        if (d.proveedor)
            g.proveedor->setText(*d.proveedor);
        pongoDialecto(m_principal, d.principal);
        TXTDeleteFrom->setText(d.deleteFrom);
        pongoDialecto(m_grilla, d.grilla);
        g.dsn->setEnabled(d.conexionHabilitada);
        if (!d.servidorHabilitado)
            g.server->clear();
        g.server->setEnabled(d.servidorHabilitado);
        g.nombre->setEnabled(d.nombreHabilitado);
        g.examinar->setEnabled(d.examinarHabilitado);
        g.seguridad->setEnabled(d.seguridadHabilitada);
        if (!d.seguridadHabilitada)
            g.seguridad->setChecked(false);
        CHKUsarDAO->setEnabled(d.daoHabilitado);
        CHKUsarDAO->setChecked(d.daoHabilitado);
        if (d.sinTransacciones)
            CHKTransacciones->setChecked(false);
        if (d.etiquetasOracle)
            for (Grupo &cada : m_grupos) {
                cada.etiquetaServer->setText(QStringLiteral("&Servicio"));
                cada.etiquetaUsuario->setText(QStringLiteral("Es&quema"));
            }
        TXTVersionBase->setVisible(d.conVersion);
    }
    // The accounting database is reached with the same engine.
    Grupo &contable = m_grupos[1];
    contable.nombre->setEnabled(g.nombre->isEnabled());
    contable.usuario->setEnabled(g.usuario->isEnabled());
    contable.dsn->setEnabled(g.dsn->isEnabled());
    contable.server->setEnabled(g.server->isEnabled());
    contable.proveedor->setEnabled(g.proveedor->isEnabled());
    contable.examinar->setEnabled(g.examinar->isEnabled());
    contable.seguridad->setChecked(g.seguridad->isChecked());
    contable.seguridad->setEnabled(g.seguridad->isEnabled());
    alTildarSeguridad(0);
    alTildarSeguridad(1);
}

void FRMConfigurarBaseIni::alConectarContabilidad()
{
    Grupo &g = m_grupos[0];
    Grupo &c = m_grupos[1];
    if (CHKConectarContabilidad->isChecked()) {
        c.marco->setEnabled(true);
        for (auto [de, a] :
             {std::pair{g.proveedor, c.proveedor}, {g.server, c.server}, {g.usuario, c.usuario}}) {
            a->setText(de->text());
            a->setEnabled(de->isEnabled());
        }
        // A password typed for the company goes with it; nothing typed keeps the stored one.
        if (!g.clave->text().isEmpty())
            c.clave->setText(g.clave->text());
        c.clave->setEnabled(g.clave->isEnabled());
        c.systemMdw->setText(g.systemMdw->text());
        c.seguridad->setChecked(g.seguridad->isChecked());
        c.seguridad->setEnabled(g.seguridad->isEnabled());
        c.examinar->setEnabled(g.examinar->isEnabled());
    } else {
        for (QLineEdit *e : {c.proveedor, c.server, c.nombre, c.usuario, c.dsn, c.clave})
            e->clear();
        c.examinar->setEnabled(false);
        c.seguridad->setChecked(false);
        c.seguridad->setEnabled(false);
        c.marco->setEnabled(false);
    }
    alTildarSeguridad(1);
}

void FRMConfigurarBaseIni::alTildarSeguridad(int indice)
{
    Grupo &g = m_grupos[indice];
    const bool tildado = g.seguridad->isChecked();
    g.systemMdw->setEnabled(tildado);
    g.examinarMdw->setEnabled(tildado);
}

void FRMConfigurarBaseIni::examino(int indice)
{
    const auto elegido = Dialogos::ElijoArchivo(
        {QStringLiteral("Nombre de la Base de Datos"), m_carpeta, QString(),
         QStringLiteral("Base de datos (*.MDB *.mdb *.db);;Todos los archivos (*)")});
    if (!elegido)
        return;
    QString ruta = *elegido;
    // A file inside the company folder is kept by its name, so that a copied company finds its
    // own database.
    if (!m_carpeta.isEmpty() && ruta.startsWith(m_carpeta, Qt::CaseInsensitive))
        ruta = ruta.mid(m_carpeta.size());
    m_grupos[indice].nombre->setText(ruta);
    m_grupos[indice].dsn->setFocus();
}

void FRMConfigurarBaseIni::examinoMdw(int indice)
{
    const auto elegido = Dialogos::ElijoArchivo(
        {QStringLiteral("Archivo de Seguridad"), m_carpeta, QString(),
         QStringLiteral("System.mdw (*.MDW *.mdw);;Todos los archivos (*)")});
    if (!elegido)
        return;
    m_grupos[indice].systemMdw->setText(*elegido);
    m_principal.si->setFocus();
}

void FRMConfigurarBaseIni::alCambiarTab(int tab)
{
    CMDAceptar->setEnabled(tab != 0 && m_archivoLeido);
    if (tab == 0)
        Tabla->setFocus();
}

void FRMConfigurarBaseIni::pongoDialecto(GrupoDialecto &g, const Dialecto &d)
{
    g.si->setChecked(d.clienteServidor);
    g.no->setChecked(!d.clienteServidor);
    g.wildcard->setText(d.wildcard);
    g.fecha->setText(d.fecha);
    g.concatenacion->setText(d.concatenacion);
    g.formato->setCurrentText(d.formatoFecha);
}

Dialecto FRMConfigurarBaseIni::dialecto(const GrupoDialecto &g)
{
    return {g.si->isChecked(), g.wildcard->text(), g.fecha->text(), g.concatenacion->text(),
            g.formato->currentText()};
}

Conexion FRMConfigurarBaseIni::conexion(int indice) const
{
    const Grupo &g = m_grupos[indice];
    Conexion c;
    c.base = COMBaseDatos->currentText();
    c.archivo = g.nombre->text();
    c.conexion = g.dsn->text();
    c.server = g.server->text();
    c.proveedor = g.proveedor->text();
    c.usuario = g.usuario->text();
    c.systemMdw = g.seguridad->isChecked() ? g.systemMdw->text() : QString();
    return c;
}

Clave FRMConfigurarBaseIni::clave(int indice) const
{
    const Grupo &g = m_grupos[indice];
    if (!g.clave->text().isEmpty())
        return {Clave::Accion::Reemplazo, g.clave->text()};
    if (indice == 1 && m_claveComoGestion)
        return {Clave::Accion::ComoGestion, {}};
    return {g.borroClave->isChecked() ? Clave::Accion::Borro : Clave::Accion::Conservo, {}};
}

ConfiguracionBaseIni::Datos FRMConfigurarBaseIni::Datos() const
{
    ConfiguracionBaseIni::Datos d;
    d.gestion = conexion(0);
    d.contabilidad = conexion(1);
    d.conectarContabilidad = CHKConectarContabilidad->isChecked();
    d.principal = dialecto(m_principal);
    d.deleteFrom = TXTDeleteFrom->text();
    d.grilla = dialecto(m_grilla);
    d.transacciones = CHKTransacciones->isChecked();
    d.usarDao = CHKUsarDAO->isChecked();
    d.version = TXTVersionBase->text();
    for (int i = 0; i < 4; ++i)
        d.trazas[i] = CHKOperacion[i]->isChecked();
    return d;
}

void FRMConfigurarBaseIni::aceptar()
{
    // With no company chosen there is no folder to write into.
    if (m_carpeta.isEmpty()) {
        SSTab1->setCurrentIndex(0);
        return;
    }
    if (!ConfiguracionBaseIni::ClaveAceptada(m_carpeta, TXTPassword->text())) {
        Dialogos::MsgBox(QStringLiteral("Contraseña incorrecta"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        SSTab1->setCurrentIndex(1);
        TXTPassword->setFocus();
        return;
    }
    {
        const Sistema::RelojDeArena reloj;
        CMDAceptar->setEnabled(false);
        const ConfiguracionBaseIni::Grabacion grabado = ConfiguracionBaseIni::Grabo(
            m_carpeta, m_leidos, Datos(), clave(0), clave(1), windowTitle());
        CMDAceptar->setEnabled(m_archivoLeido);
        // Another workstation's change refused it, as the message said; read again, the
        // boxes show the file as it is now, else they keep what was typed.
        if (grabado == ConfiguracionBaseIni::Grabacion::Releer)
            leo();
        if (grabado == ConfiguracionBaseIni::Grabacion::Ajeno ||
            grabado == ConfiguracionBaseIni::Grabacion::Releer)
            return;
        if (grabado == ConfiguracionBaseIni::Grabacion::NoGrabado) {
            Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + m_carpeta +
                                 ConstantesInicio::ArchivoBaseIni +
                                 QStringLiteral(", verifique que la carpeta exista y que tenga "
                                                "permiso para escribir en ella."),
                             Dialogos::Icono::Critico, windowTitle());
            return;
        }
    }
    // What was written is what the boxes now stand for: the typed passwords are stored.
    leo();
    SSTab1->setCurrentIndex(0);
}

EfectoEnter FRMConfigurarBaseIni::AlEnter(QWidget *control)
{
    if (control == Tabla || control == Tabla->Vista()) {
        SSTab1->setCurrentIndex(1);
        COMBaseDatos->setFocus();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

bool FRMConfigurarBaseIni::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && objeto == Tabla->Vista()) {
        const QString texto = static_cast<QKeyEvent *>(evento)->text();
        if (texto.size() == 1 && texto.at(0).isLetterOrNumber()) {
            const int columna = Tabla->ColumnaActual();
            const int fila = m_lista.SiguientePorInicial(columna, Tabla->FilaActual(), texto.at(0));
            if (fila >= 0)
                Tabla->setCeldaActual(fila, columna);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
