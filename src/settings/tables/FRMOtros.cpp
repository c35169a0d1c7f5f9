/*
 * Edits eight families of table rows, one per tab, with a shared list and shared accept and delete
 * buttons. The index from tab() drives everything: the key prefix CargoLista reads, the fields
 * muestroFila fills and the branch grabo and Elimino take. Rows are remembered as they were read,
 * in m_filas for the list and in m_mostradas for the entry on display, and go along with each
 * write or deletion. When such a call fails and asks for a reread, the entry is loaded again from
 * the tables.
 */
#include "FRMOtros.h"

#include "Bloqueos.h"
#include "ComboMultiColumna.h"
#include "Complementos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListasTablas.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace DefinicionesOtros;
using namespace OtrasTablas;

// Key prefix of each tab's rows, indexed by tab(), so the order must match the addTab calls in the
// constructor: index 4, the order states, reads SI041.
const QString kPrefijos[] = {QStringLiteral("SI301"), QStringLiteral("SI221"),
                             QStringLiteral("SI231"), QStringLiteral("SI511"),
                             QStringLiteral("SI041"), QStringLiteral("SI461"),
                             QStringLiteral("SI261"), QStringLiteral("SI271")};
// How many characters of the key the list shows as the code, in the same tab order as kPrefijos
// and counted after the five-character prefix. For branches the width is 4, so a key starting
// SI2610003 is listed as 0003.
constexpr int kAnchoCodigo[] = {4, 3, 3, 4, 2, 2, 4, 8};

// The length limits typing, and with cifras a validator also restricts it to digits: largo 4 gives
// [0-9]{0,4}. The lower bound of zero lets the field be left empty, so callers that need a value
// check for it themselves. The validator belongs to the field and goes with it.
EditTexto *texto(QWidget *padre, const QString &nombre, int largo, bool cifras = false)
{
    auto *t = new EditTexto(padre);
    t->setObjectName(nombre);
    t->setMaxLength(largo);
    // A number field refuses letters as they are typed.
    if (cifras)
        t->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(largo)), t));
    return t;
}

// Builds a combo from "caption;value" items. The caption is column 0 and the only one visible,
// while Valor and setValor work with the second part: "Ventas;V" shows Ventas and yields V.
ComboMultiColumna *opciones(QWidget *padre, const QString &nombre, const QStringList &elementos)
{
    auto *c = new ComboMultiColumna(padre);
    c->setObjectName(nombre);
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    c->setColumnasVisibles(1);
    for (const QString &e : elementos)
        c->AddItem(e);
    // The first item starts selected, which the handlers and LimpioDatos count on; an empty list
    // starts at -1 and is filled later by the caller.
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    return c;
}

// QSpinBox clamps to its range, so a stored value outside the limits is shown as the nearest
// limit, and saving the entry then writes that limit.
QSpinBox *giro(QWidget *padre, const QString &nombre, int minimo, int maximo)
{
    auto *s = new QSpinBox(padre);
    s->setObjectName(nombre);
    s->setRange(minimo, maximo);
    return s;
}

QCheckBox *casilla(QWidget *padre, const QString &nombre, const QString &titulo)
{
    auto *c = new QCheckBox(titulo, padre);
    c->setObjectName(nombre);
    return c;
}

// The enabled choice carries the flag's own letter instead of a common yes: habilitar("F") gives
// the values F and N. setValor must therefore be given the letter that belongs to that combo.
QStringList habilitar(const char *letra)
{
    return {QStringLiteral("Habilitar;") + QLatin1String(letra), QStringLiteral("No Habilitar;N")};
}

// The country's voucher kinds of the authorisation codes; empty where the tab is hidden.
QStringList tiposAutorizacion(const QString &pais, bool unica)
{
    QStringList tipos;
    if (pais == QLatin1String("R") || pais == QLatin1String("U") || pais == QLatin1String("Z") ||
        pais == QLatin1String("M") || pais == QLatin1String("C"))
        return tipos;
    // The list grows by country and numbering. With "P" and separate numbering it is FC, FO, NC,
    // ND, RE, TQ; with "B" and single numbering only FC is left.
    tipos << QStringLiteral("Facturas;FC");
    if (pais != QLatin1String("B"))
        tipos << QStringLiteral("Facturas-Recibos;FO");
    if (!unica)
        tipos << QStringLiteral("Notas de Crédito;NC") << QStringLiteral("Notas de Débito;ND");
    if (pais != QLatin1String("B"))
        tipos << QStringLiteral("Remitos;RE");
    if (pais == QLatin1String("P"))
        tipos << QStringLiteral("Tiques;TQ");
    return tipos;
}

} // namespace

// The signals are connected last. Adding the first tab already emits currentChanged, and filling
// the list may move its row, so handlers connected earlier would run on tabs and fields that do
// not exist yet.
FRMOtros::FRMOtros(QWidget *parent)
    : QWidget(parent), ListasTablas::Controles(this, QStringLiteral("SSIndexTab1"))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMOtros"));
    setWindowTitle(QStringLiteral("Otros"));

    const QString pais = DatosGenerales.PAIS;
    // The order of these calls fixes the index that tab() returns. Inserting or moving a tab
    // shifts kPrefijos, kAnchoCodigo, the switch cases and the lock positions, so all of them have
    // to change together.
    m_tabs->addTab(armoEstadisticas(), QStringLiteral("Estadísticas"));
    m_tabs->addTab(armoGrupo(m_proyeccion, QStringLiteral("Proy")), QStringLiteral("Proyección"));
    m_tabs->addTab(armoGrupo(m_antiguedad, QStringLiteral("Ant")), QStringLiteral("Antiguedad"));
    m_tabs->addTab(armoAuxiliares(), QStringLiteral("Campos Auxiliares"));
    m_tabs->addTab(armoEstados(), QStringLiteral("Estados Pedido"));
    m_tabs->addTab(armoComplementos(), QStringLiteral("Complementos"));
    m_tabs->addTab(armoSucursales(), QStringLiteral("Sucursales"));
    m_tabs->addTab(armoAutorizaciones(), pais == QLatin1String("P") ? QStringLiteral("Timbrado")
                                         : pais == QLatin1String("B")
                                             ? QStringLiteral("Autorización")
                                             : QStringLiteral("C.A.I."));
    // The kinds are added here because m_tipoCai exists only once armoAutorizaciones has run.
    const QStringList tipos = tiposAutorizacion(pais, RutinasGenerales::EsNumeracionUnica());
    for (const QString &t : tipos)
        m_tipoCai->AddItem(t);
    m_tipoCai->setCurrentIndex(tipos.isEmpty() ? -1 : 0);
    // The tab is built in every country and merely hidden where there are no kinds. A hidden tab
    // keeps its index and its fields stay valid pointers, so nothing else has to test the country.
    m_tabs->setTabVisible(Autorizaciones, !tipos.isEmpty());

    Armo(*this);

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // Padding with N means a short or empty setting still has a character for each lock position.
    // A longer string is kept whole, as leftJustified does not cut it.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("TO"), PerfilUsuario)
                     .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    LimpioDatos();
    CargoLista();

    // By the time this runs tab() already gives the new tab, so the clearing and loading apply to
    // it. m_ultimoCodigo is dropped before anything is shown, or a code equal to the last one of
    // the previous tab would be taken as already on display.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        QCoreApplication::processEvents();
        m_ultimoCodigo.clear();
        m_est.paginas->setCurrentIndex(0);
        LimpioDatos();
        m_lista->setCurrentRow(-1);
        CargoLista();
    });
    connect(m_lista, &QListWidget::currentRowChanged, this, &FRMOtros::muestroFila);
    connect(m_lista, &QListWidget::itemDoubleClicked, this,
            [this] { RutinasGenerales::PasoSiguienteControl(this); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMOtros::Acepto);
    connect(m_eliminar, &QPushButton::clicked, this, &FRMOtros::Elimino);
    connect(m_cancelar, &QPushButton::clicked, this, &QWidget::close);
}

// Builds the statistics tab: type, periodicity, grouping and title on top, and below them inner
// pages for five amounts, six digit levels and five formulas. The pointers go into m_est by
// position, so index k means the same line when clearing, showing and saving.
QWidget *FRMOtros::armoEstadisticas()
{
    auto *p = new QWidget(m_tabs);
    auto *campos = new QFormLayout;
    m_est.tipo = opciones(p, QStringLiteral("OPTTipoEst"),
                          {QStringLiteral("Ventas;V"), QStringLiteral("Compras;C")});
    m_est.periodicidad = opciones(p, QStringLiteral("COMPeriodicidad"), {});
    RutinasDorsel::CargoComboPeriodicidad(*m_est.periodicidad);
    m_est.agrupacion = opciones(p, QStringLiteral("COMEstadistica"), {});
    // V is the first item of the type combo, which opciones has just selected, so type and
    // groupings agree from the start.
    RutinasDorsel::CargoComboEstadisticas(QStringLiteral("V"), *m_est.agrupacion, false);
    m_est.titulo = texto(p, QStringLiteral("TXTTitulo"), 30);
    campos->addRow(QStringLiteral("Tipo de Estadística"), m_est.tipo);
    campos->addRow(QStringLiteral("Periodicidad"), m_est.periodicidad);
    campos->addRow(QString(), m_est.agrupacion);
    campos->addRow(QStringLiteral("Título"), m_est.titulo);
    m_est.paginas = new QTabWidget(p);
    m_est.paginas->setObjectName(QStringLiteral("SSIndexTab2"));

    auto *importes = new QWidget(m_est.paginas);
    auto *gi = new QGridLayout(importes);
    gi->addWidget(new QLabel(QStringLiteral("Código"), importes), 0, 0);
    gi->addWidget(new QLabel(QStringLiteral("Título"), importes), 0, 1);
    const QStringList codigos = CodigosImporte(DatosGenerales.PAIS);
    for (int k = 0; k < 5; ++k) {
        m_est.codigo[k] =
            opciones(importes, NombreIndice(QStringLiteral("COMCodCampo"), k), codigos);
        m_est.tituloCampo[k] = texto(importes, NombreIndice(QStringLiteral("TXTTitCampo"), k), 11);
        gi->addWidget(m_est.codigo[k], k + 1, 0);
        gi->addWidget(m_est.tituloCampo[k], k + 1, 1);
        // activated fires on a choice by the user and not when code sets the combo, so showing a
        // stored statistic does not replace its titles. A blank code empties the title; any other
        // one proposes the first ten characters of its caption. k is captured by value because the
        // loop variable is gone when the handler runs.
        connect(m_est.codigo[k], &QComboBox::activated, this, [this, k] {
            const QString elegido = m_est.codigo[k]->Columna(m_est.codigo[k]->currentIndex(), 0);
            m_est.tituloCampo[k]->setText(
                m_est.codigo[k]->Valor().trimmed().isEmpty() ? QString() : elegido.left(10));
        });
    }
    m_est.paginas->addTab(importes, QStringLiteral("Campos"));

    auto *niveles = new QWidget(m_est.paginas);
    auto *gn = new QGridLayout(niveles);
    gn->addWidget(new QLabel(QStringLiteral("Dígitos"), niveles), 0, 1);
    gn->addWidget(new QLabel(QStringLiteral("Título"), niveles), 0, 2);
    for (int k = 0; k < 6; ++k) {
        m_est.digitos[k] = giro(niveles, NombreIndice(QStringLiteral("SPNDigitos"), k),
                                kMinimoDigitos, kMaximoDigitos);
        m_est.tituloNivel[k] = texto(niveles, NombreIndice(QStringLiteral("TXTTituloNivel"), k), 8);
        gn->addWidget(new QLabel(QStringLiteral("%1º Nivel").arg(k + 1), niveles), k + 1, 0);
        gn->addWidget(m_est.digitos[k], k + 1, 1);
        gn->addWidget(m_est.tituloNivel[k], k + 1, 2);
    }
    m_est.paginas->addTab(niveles, QStringLiteral("Niveles"));

    auto *formulas = new QWidget(m_est.paginas);
    auto *gf = new QGridLayout(formulas);
    const QStringList cabeceras = {QStringLiteral("Resultado"), QStringLiteral("1º Operando"),
                                   QStringLiteral("Operación"), QStringLiteral("2º Operando"),
                                   QStringLiteral("Cálculo por Totales")};
    for (int c = 0; c < cabeceras.size(); ++c)
        gf->addWidget(new QLabel(cabeceras[c], formulas), 0, c + 1);
    for (int k = 0; k < 5; ++k) {
        m_est.resultado[k] = giro(formulas, NombreIndice(QStringLiteral("SPNResultado"), k),
                                  kMinimoCampo, kMaximoCampo);
        m_est.operando1[k] = giro(formulas, NombreIndice(QStringLiteral("SPNOperando1"), k),
                                  kMinimoCampo, kMaximoCampo);
        // The unused operation comes first, so index 0, which LimpioDatos sets, stands for a
        // formula that is not in use.
        m_est.operacion[k] = opciones(formulas, NombreIndice(QStringLiteral("COMOperacion"), k),
                                      {QStringLiteral("Sin Uso; "), QStringLiteral("Sumar;+"),
                                       QStringLiteral("Restar;-"), QStringLiteral("Multiplicar;*"),
                                       QStringLiteral("Dividir;/")});
        m_est.operando2[k] = giro(formulas, NombreIndice(QStringLiteral("SPNOperando2"), k),
                                  kMinimoCampo, kMaximoCampo);
        m_est.totales[k] = casilla(formulas, NombreIndice(QStringLiteral("CHKCalculaTot"), k), {});
        gf->addWidget(new QLabel(QStringLiteral("%1º Fórmula").arg(k + 1), formulas), k + 1, 0);
        gf->addWidget(m_est.resultado[k], k + 1, 1);
        gf->addWidget(m_est.operando1[k], k + 1, 2);
        gf->addWidget(m_est.operacion[k], k + 1, 3);
        gf->addWidget(m_est.operando2[k], k + 1, 4);
        gf->addWidget(m_est.totales[k], k + 1, 5);
    }
    m_est.paginas->addTab(formulas, QStringLiteral("Fórmulas"));

    // The groupings depend on the type, so a change by the user reloads them. muestroFila sets the
    // type from code, which does not trigger this, and so makes the same call itself.
    connect(m_est.tipo, &QComboBox::activated, this, [this] {
        RutinasDorsel::CargoComboEstadisticas(m_est.tipo->Valor(), *m_est.agrupacion, false);
    });
    // The grouping's caption is proposed as title just when none is there; a title already typed
    // is kept.
    connect(m_est.agrupacion, &QComboBox::activated, this, [this] {
        if (m_est.titulo->text().trimmed().isEmpty())
            m_est.titulo->setText(
                m_est.agrupacion->Columna(m_est.agrupacion->currentIndex(), 0).trimmed());
    });
    auto *todo = new QVBoxLayout(p);
    todo->addLayout(campos);
    todo->addWidget(m_est.paginas);
    return p;
}

// Serves both the projection and the aging tab, which share one layout. The suffix decides the
// object names, and any suffix other than "Proy" takes the aging ones. The widgets are stored in
// g, where grupoActual finds them later.
QWidget *FRMOtros::armoGrupo(Grupo &g, const QString &sufijo)
{
    auto *p = new QWidget(m_tabs);
    auto *grilla = new QGridLayout(p);
    const bool proyeccion = sufijo == QLatin1String("Proy");
    g.codigo = texto(p, QStringLiteral("TXTCod") + sufijo, 2);
    g.descripcion = texto(p, QStringLiteral("TXTDescripcion") + sufijo, 30);
    g.calendario =
        casilla(p, proyeccion ? QStringLiteral("CHKCalendario") : QStringLiteral("CHKMesCalend2"),
                QStringLiteral("Mensual Calendario"));
    grilla->addWidget(new QLabel(QStringLiteral("Código"), p), 0, 0);
    grilla->addWidget(g.codigo, 0, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Descripción"), p), 1, 0);
    grilla->addWidget(g.descripcion, 1, 1, 1, 2);
    grilla->addWidget(g.calendario, 2, 1);
    auto *dias = new QLabel(QStringLiteral("Días"), p);
    grilla->addWidget(dias, 3, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Título"), p), 3, 2);
    const QString nombreDias =
        proyeccion ? QStringLiteral("TXTDiasColumna") : QStringLiteral("TXTDiasColumnaAnt");
    const QString nombreTitulo =
        proyeccion ? QStringLiteral("TXTColumnaTit") : QStringLiteral("TXTColumnaTitAnt");
    // Grid rows 0 to 3 hold the code, the description, the check box and the headings, so column n
    // goes on row n + 4: the first on row 4, the sixth on row 9.
    for (int n = 0; n < 6; ++n) {
        g.dias[n] = texto(p, NombreIndice(nombreDias, n), 3, true);
        g.titulo[n] = texto(p, NombreIndice(nombreTitulo, n), 16);
        grilla->addWidget(new QLabel(QStringLiteral("%1º Columna").arg(n + 1), p), n + 4, 0);
        grilla->addWidget(g.dias[n], n + 4, 1);
        grilla->addWidget(g.titulo[n], n + 4, 2);
    }
    // toggled also fires when code changes the box, so showing or clearing a group keeps the
    // heading right. Only the heading changes; the numbers typed below stay as they are and are
    // then read as months or days.
    connect(g.calendario, &QCheckBox::toggled, dias, [dias](bool meses) {
        dias->setText(meses ? QStringLiteral("Meses") : QStringLiteral("Días"));
    });
    return p;
}

// Four auxiliary fields for the entity chosen at the top. The type of each line decides which of
// its other fields can be edited, and aplicoTipo applies that.
QWidget *FRMOtros::armoAuxiliares()
{
    auto *p = new QWidget(m_tabs);
    auto *grilla = new QGridLayout(p);
    m_aux.entidad = opciones(p, QStringLiteral("OPTTipo"),
                             {QStringLiteral("Artículos;A"), QStringLiteral("Clientes;C"),
                              QStringLiteral("Proveedores;P")});
    grilla->addWidget(new QLabel(QStringLiteral("Campos de:"), p), 0, 0);
    grilla->addWidget(m_aux.entidad, 0, 1, 1, 2);
    const QStringList titulos = {QStringLiteral("Leyenda"), QStringLiteral("Tipo"),
                                 QStringLiteral("Dígitos"), QStringLiteral("Dec."),
                                 QStringLiteral("Tabla")};
    for (int c = 0; c < titulos.size(); ++c)
        grilla->addWidget(new QLabel(titulos[c], p), 1, c);
    for (int k = 0; k < 4; ++k) {
        m_aux.leyenda[k] = texto(p, NombreIndice(QStringLiteral("TXTLeyenda"), k), 14);
        m_aux.tipo[k] = opciones(p, NombreIndice(QStringLiteral("COMTipox"), k),
                                 {QStringLiteral("Numerico;N"), QStringLiteral("Alfanumerico;A"),
                                  QStringLiteral("Fecha;F"), QStringLiteral("Si/No;B")});
        m_aux.digitos[k] = texto(p, NombreIndice(QStringLiteral("TXTDigitos"), k), 2, true);
        m_aux.decimales[k] = texto(p, NombreIndice(QStringLiteral("TXTDecimales"), k), 1, true);
        m_aux.tabla[k] = texto(p, NombreIndice(QStringLiteral("TXTTabla"), k), 2);
        grilla->addWidget(m_aux.leyenda[k], k + 2, 0);
        grilla->addWidget(m_aux.tipo[k], k + 2, 1);
        grilla->addWidget(m_aux.digitos[k], k + 2, 2);
        grilla->addWidget(m_aux.decimales[k], k + 2, 3);
        grilla->addWidget(m_aux.tabla[k], k + 2, 4);
        // Runs just on a choice by the user. LimpioDatos and muestroFila set the type from code
        // and have to call aplicoTipo themselves.
        connect(m_aux.tipo[k], &QComboBox::activated, this, [this, k] { aplicoTipo(k); });
    }
    return p;
}

// Each of the first four permissions has its own letter for enabled (F, R, D, I) and N for
// disabled, while depuration on invoicing uses S and N. LimpioDatos and grabo depend on these
// values.
QWidget *FRMOtros::armoEstados()
{
    auto *p = new QWidget(m_tabs);
    auto *f = new QFormLayout(p);
    m_codPed = texto(p, QStringLiteral("TXTCodPed"), 2);
    m_descPed = texto(p, QStringLiteral("TXTDescPed"), 30);
    m_fact = opciones(p, QStringLiteral("OPTFact"), habilitar("F"));
    m_rem = opciones(p, QStringLiteral("OPTRem"), habilitar("R"));
    m_dep = opciones(p, QStringLiteral("OPTDep"), habilitar("D"));
    m_incon = opciones(p, QStringLiteral("OPTIncon"), habilitar("I"));
    m_depFact = opciones(p, QStringLiteral("OPTDepurarFacturacion"),
                         {QStringLiteral("Depurar;S"), QStringLiteral("No Depurar;N")});
    m_blqMod = casilla(p, QStringLiteral("CHKBLQMOD"), QStringLiteral("Bloquear Modificaciones"));
    m_blqEli = casilla(p, QStringLiteral("CHKBLQELI"), QStringLiteral("Bloquear Eliminación"));
    f->addRow(QStringLiteral("Código"), m_codPed);
    f->addRow(QStringLiteral("Descripción"), m_descPed);
    f->addRow(QStringLiteral("Facturar"), m_fact);
    f->addRow(QStringLiteral("Remitir"), m_rem);
    f->addRow(QStringLiteral("Depurar"), m_dep);
    f->addRow(QStringLiteral("Depurar Incondicional"), m_incon);
    f->addRow(QStringLiteral("Depurar al Facturar"), m_depFact);
    f->addRow(QString(), m_blqMod);
    f->addRow(QString(), m_blqEli);
    return p;
}

QWidget *FRMOtros::armoComplementos()
{
    auto *p = new QWidget(m_tabs);
    auto *f = new QFormLayout(p);
    m_secuencia = texto(p, QStringLiteral("TXTSecuencia"), 2, true);
    m_complemento = texto(p, QStringLiteral("TXTComplemento"), 30);
    m_programa = texto(p, QStringLiteral("TXTPrograma"), 70);
    auto *examinar = new QPushButton(QStringLiteral("...."), p);
    examinar->setObjectName(QStringLiteral("CMDExaminar"));
    examinar->setAutoDefault(false);
    auto *programa = new QHBoxLayout;
    programa->addWidget(m_programa);
    programa->addWidget(examinar);
    f->addRow(QStringLiteral("Secuencia"), m_secuencia);
    f->addRow(QStringLiteral("Descripción"), m_complemento);
    f->addRow(QStringLiteral("Programa a Ejecutar"), programa);
    // The focus moves to the accept button only when a file was chosen; a cancelled choice leaves
    // the program and the focus as they were.
    connect(examinar, &QPushButton::clicked, this, [this] {
        if (RutinasGenerales::ElijoArchivo(QStringLiteral("A"), *m_programa, {},
                                           QStringLiteral("Ejecutable (*.EXE)|*.EXE")))
            RutinasGenerales::DoyFoco(m_aceptar);
    });
    return p;
}

QWidget *FRMOtros::armoSucursales()
{
    auto *p = new QWidget(m_tabs);
    auto *f = new QFormLayout(p);
    m_sucursal = texto(p, QStringLiteral("TXTSucursal"), 4, true);
    m_descSucursal = texto(p, QStringLiteral("TXTDescripcion"), 30);
    m_claseAyB = casilla(p, QStringLiteral("CHKFEAyB"),
                         QStringLiteral("Sucursal asignada para emitir comprobantes electrónicos "
                                        "clase \"A\" y/o \"B\"."));
    m_claseE = casilla(p, QStringLiteral("CHKFEEyZ"),
                       QStringLiteral("Sucursal asignada para emitir comprobantes electrónicos "
                                      "clase \"E\"."));
    f->addRow(QStringLiteral("Sucursal"), m_sucursal);
    f->addRow(QStringLiteral("Descripción"), m_descSucursal);
    f->addRow(QString(), m_claseAyB);
    f->addRow(QString(), m_claseE);
    return p;
}

// Builds the authorisation tab, whose third number field changes with the country: up to 15 digits
// and hyphens for "B", 9 digits for "P" and 14 digits elsewhere. muestroFila reads that length
// back through maxLength.
QWidget *FRMOtros::armoAutorizaciones()
{
    auto *p = new QWidget(m_tabs);
    auto *f = new QFormLayout(p);
    const QString pais = DatosGenerales.PAIS;
    m_tipoCai = opciones(p, QStringLiteral("COMTipoCC2"), {});
    m_sucuCai = texto(p, QStringLiteral("TXTSucuCAI"), 4, true);
    // The fallback keeps the entry below from having an empty letter, which could not be told from
    // no choice.
    const QString remito = LetraRemito.isEmpty() ? QStringLiteral("X") : LetraRemito;
    m_letra = opciones(p, QStringLiteral("COMLetra"),
                       {QStringLiteral("Letra A;A"), QStringLiteral("Letra B;B"),
                        QStringLiteral("Letra E;E"), QStringLiteral("Letra X;X"),
                        QStringLiteral("Letra ") + remito + QLatin1Char(';') + remito,
                        QStringLiteral("Letra Z;Z")});
    m_secuenciaCai = texto(p, QStringLiteral("TXTSecuenciaCAI"), 1, true);
    m_numeracion[0] = texto(p, NombreIndice(QStringLiteral("TXTNumeracion"), 0), 8, true);
    m_numeracion[1] = texto(p, NombreIndice(QStringLiteral("TXTNumeracion"), 1), 8, true);
    if (pais == QLatin1String("B")) {
        // Created without the digits option, since that validator would refuse the hyphens this
        // number may contain; its own validator follows.
        m_numeracion[2] = texto(p, NombreIndice(QStringLiteral("TXTNumeracion"), 2), 15);
        m_numeracion[2]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9-]{0,15}")), m_numeracion[2]));
    } else {
        m_numeracion[2] = texto(p, NombreIndice(QStringLiteral("TXTNumeracion"), 2),
                                pais == QLatin1String("P") ? 9 : 14, true);
    }
    m_vencimiento = new EditFecha(p);
    m_vencimiento->setObjectName(QStringLiteral("TXTCAIVto"));
    f->addRow(QStringLiteral("Tipo"), m_tipoCai);
    f->addRow(QStringLiteral("Sucursal"), m_sucuCai);
    f->addRow(QStringLiteral("Letra"), m_letra);
    f->addRow(QStringLiteral("Secuencia"), m_secuenciaCai);
    f->addRow(QStringLiteral("Desde Número"), m_numeracion[0]);
    f->addRow(QStringLiteral("Hasta Número"), m_numeracion[1]);
    f->addRow(pais == QLatin1String("P")   ? QStringLiteral("Timbrado Nº")
              : pais == QLatin1String("B") ? QStringLiteral("Número Autorización")
                                           : QStringLiteral("Número C.A.I."),
              m_numeracion[2]);
    f->addRow(QStringLiteral("Fecha de Vencimiento"), m_vencimiento);
    return p;
}

int FRMOtros::tab() const
{
    return m_tabs->currentIndex();
}

// Fills in just the three parts that identify a statistic. That is enough for Elimino and for the
// key prefix; grabo adds the title, amounts, formulas and levels.
DefinicionesOtros::Estadistica FRMOtros::estadisticaElegida() const
{
    DefinicionesOtros::Estadistica e;
    e.tipo = m_est.tipo->Valor();
    e.periodicidad = m_est.periodicidad->Valor();
    e.agrupacion = m_est.agrupacion->Valor();
    return e;
}

// Key prefix of the group tab in front. Every tab other than the projection yields SI231, so it is
// meant to be called from the two group cases alone, as is done here.
QString FRMOtros::familiaGrupo() const
{
    return tab() == Proyeccion ? QStringLiteral("SI221") : QStringLiteral("SI231");
}

// Gives the widgets of the group tab in front, not stored values, so writing through the reference
// changes the screen. As with familiaGrupo, any tab but the projection yields the aging group.
FRMOtros::Grupo &FRMOtros::grupoActual()
{
    return tab() == Proyeccion ? m_proyeccion : m_antiguedad;
}

// Compares the first eight characters of the profile, without padding: "SUPER   01" matches, while
// "SUPERVISOR" is cut to "SUPERVIS" and does not. Case counts.
bool FRMOtros::esSuper() const
{
    return PerfilUsuario.left(8).trimmed() == QLatin1String("SUPER");
}

// Copies line k of the auxiliary fields into a CampoAuxiliar, runs the type rule on it, writes the
// values back and enables just the fields the rule allows. An empty or unreadable number counts as
// 0, and digits are padded to two places, so 5 is shown as 05. The type, digits, decimals and
// table of the line must be set before the call.
void FRMOtros::aplicoTipo(int k)
{
    CampoAuxiliar c;
    c.tipo = m_aux.tipo[k]->Valor();
    c.digitos = m_aux.digitos[k]->text().toInt();
    c.decimales = m_aux.decimales[k]->text().toInt();
    c.tabla = m_aux.tabla[k]->text();
    const ReglaTipo regla = AplicoReglaTipo(c);
    m_aux.digitos[k]->setText(QStringLiteral("%1").arg(c.digitos, 2, 10, QLatin1Char('0')));
    m_aux.decimales[k]->setText(QString::number(c.decimales));
    m_aux.tabla[k]->setText(c.tabla);
    m_aux.digitos[k]->setEnabled(regla.digitos);
    m_aux.decimales[k]->setEnabled(regla.decimales);
    m_aux.tabla[k]->setEnabled(regla.tabla);
}

// Returns the fields of the tab in front to their starting values and leaves the other tabs alone.
// The type, periodicity and grouping of a statistic are kept, and so is the expiry date of an
// authorisation, so several similar entries can be typed in a row.
void FRMOtros::LimpioDatos()
{
    switch (tab()) {
    case Estadisticas:
        m_est.titulo->clear();
        for (int k = 0; k < 5; ++k) {
            m_est.codigo[k]->setCurrentIndex(0);
            m_est.tituloCampo[k]->clear();
            m_est.resultado[k]->setValue(1);
            m_est.operando1[k]->setValue(1);
            m_est.operacion[k]->setCurrentIndex(0);
            m_est.operando2[k]->setValue(1);
            m_est.totales[k]->setChecked(false);
        }
        for (int k = 0; k < 6; ++k) {
            m_est.digitos[k]->setValue(0);
            m_est.tituloNivel[k]->clear();
        }
        break;
    case Proyeccion:
    case Antiguedad: {
        Grupo &g = grupoActual();
        g.codigo->clear();
        g.descripcion->clear();
        g.calendario->setChecked(false);
        for (int n = 0; n < 6; ++n) {
            g.dias[n]->setText(QStringLiteral("000"));
            g.titulo[n]->clear();
        }
        break;
    }
    case Auxiliares:
        m_aux.entidad->setValor(QStringLiteral("A"));
        for (int k = 0; k < 4; ++k) {
            m_aux.leyenda[k]->clear();
            m_aux.tabla[k]->clear();
            m_aux.digitos[k]->setText(QStringLiteral("00"));
            m_aux.decimales[k]->setText(QStringLiteral("0"));
            m_aux.tipo[k]->setCurrentIndex(0);
            // Comes after the type is reset, because the fields to enable depend on it; otherwise
            // they would follow the type of the entry shown before.
            aplicoTipo(k);
        }
        break;
    case Estados:
        m_codPed->clear();
        m_descPed->clear();
        // A cleared state starts with its four permissions enabled, each by its own letter, and
        // with depuration on invoicing off.
        m_fact->setValor(QStringLiteral("F"));
        m_rem->setValor(QStringLiteral("R"));
        m_dep->setValor(QStringLiteral("D"));
        m_incon->setValor(QStringLiteral("I"));
        m_depFact->setValor(QStringLiteral("N"));
        m_blqMod->setChecked(false);
        m_blqEli->setChecked(false);
        break;
    case Complementos:
        m_secuencia->clear();
        m_complemento->clear();
        m_programa->clear();
        break;
    case Sucursales:
        m_sucursal->clear();
        m_descSucursal->clear();
        m_claseAyB->setChecked(false);
        m_claseE->setChecked(false);
        break;
    case Autorizaciones:
        // The combo is empty where the country has no kinds, and then no item may be selected.
        m_tipoCai->setCurrentIndex(m_tipoCai->count() > 0 ? 0 : -1);
        m_sucuCai->setText(QStringLiteral("0000"));
        m_secuenciaCai->setText(QStringLiteral("1"));
        m_letra->setValor(QStringLiteral("A"));
        for (EditTexto *n : m_numeracion)
            n->clear();
        break;
    }
    // Forgetting the last code lets the same entry be shown again when its row is clicked.
    // Dropping m_mostradas keeps the rows of an entry no longer on display from being passed as
    // read with the next write.
    m_ultimoCodigo.clear();
    m_mostradas.clear();
}

// Joins the rows of the list with those read to show the entry. The second ones are inserted last
// and replace any with the same key, so the version behind the fields on screen is the one that
// counts.
GrabacionFilas::Leidas FRMOtros::leidas() const
{
    GrabacionFilas::Leidas filas = ListasTablas::Leidas(m_filas);
    for (auto it = m_mostradas.cbegin(); it != m_mostradas.cend(); ++it)
        filas.insert(it.key(), it.value());
    return filas;
}

// Loads the list again and shows the first row whose key starts with the prefix, after a write or
// deletion that asked for a reread. A full key works as prefix too. If no row matches any more,
// because the entry is gone, the reloaded list is all that is shown.
void FRMOtros::muestroDeNuevo(const QString &prefijo)
{
    // Without this, muestroFila would take the statistic or entity as already on display and leave
    // the old values on screen.
    m_ultimoCodigo.clear();
    CargoLista();
    for (const auto &[clave, funcion] : m_filas)
        if (clave.startsWith(prefijo)) {
            ListasTablas::MuestroClave(*m_lista, m_filas, clave,
                                       [this](int fila) { muestroFila(fila); });
            return;
        }
}

// Reads the rows of the tab in front into m_filas and shows one line for each. Both lists grow
// together, so line n of the list is m_filas[n]; a row that is skipped must be skipped before
// either append, or the lines would open the wrong entries.
void FRMOtros::CargoLista()
{
    m_filas.clear();
    QStringList lineas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), kPrefijos[tab()]);
    for (; !rst.Eof(); rst.MoveNext()) {
        // Position 7 follows the five-character prefix and the two-character group code: SI221010
        // is the header of group 01 and is listed, while SI221011 is one of its columns and is
        // left out.
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // The projection and aging groups are listed by their header rows.
        if ((tab() == Proyeccion || tab() == Antiguedad) && clave.mid(7, 1) != QLatin1String("0"))
            continue;
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        m_filas.append({clave, funcion});
        // A short code is padded to the tab's width so that the descriptions line up: with width
        // 2, code A becomes "A " before the separating blank.
        lineas << clave.mid(5, kAnchoCodigo[tab()]).leftJustified(kAnchoCodigo[tab()]) +
                      QLatin1Char(' ') + funcion.trimmed();
    }
    ListasTablas::Relleno(*m_lista, lineas, [this](int fila) { muestroFila(fila); });
}

// Fills the fields of the tab from one line of the list; a position with no row behind it changes
// nothing. Statistics, groups and auxiliary fields span several rows, so they are read from the
// tables and those rows noted in m_mostradas. The other tabs decode the single row already held in
// m_filas.
void FRMOtros::muestroFila(int fila)
{
    const std::optional<ListasTablas::FilaListada> listada = ListasTablas::FilaDe(m_filas, fila);
    if (!listada)
        return;
    const auto &[clave, funcion, codigo] = *listada;
    switch (tab()) {
    case Estadisticas: {
        // The four lines of one statistic load it once.
        if (codigo.left(3) == m_ultimoCodigo)
            return;
        m_ultimoCodigo = codigo.left(3);
        // The code starts with type, periodicity and grouping, one character each. The type goes
        // first and the groupings are reloaded for it before one is selected, since the wanted
        // grouping may not be among those of the previous type.
        m_est.tipo->setValor(codigo.mid(0, 1));
        RutinasDorsel::CargoComboEstadisticas(m_est.tipo->Valor(), *m_est.agrupacion, false);
        m_est.periodicidad->setValor(codigo.mid(1, 1));
        m_est.agrupacion->setValor(codigo.mid(2, 1));
        DefinicionesOtros::Estadistica e;
        LeoEstadistica(codigo.mid(0, 1), codigo.mid(1, 1), codigo.mid(2, 1), e, &m_mostradas);
        m_est.titulo->setText(e.titulo);
        for (int k = 0; k < 5; ++k) {
            m_est.codigo[k]->setValor(e.campos[k].codigo);
            // A stored code that the combo does not offer leaves nothing selected, so the line
            // falls back to the first item.
            if (m_est.codigo[k]->currentIndex() < 0)
                m_est.codigo[k]->setCurrentIndex(0);
            m_est.tituloCampo[k]->setText(e.campos[k].titulo);
            m_est.resultado[k]->setValue(e.formulas[k].resultado);
            m_est.operando1[k]->setValue(e.formulas[k].operando1);
            m_est.operacion[k]->setValor(e.formulas[k].operacion);
            m_est.operando2[k]->setValue(e.formulas[k].operando2);
            m_est.totales[k]->setChecked(e.formulas[k].porTotales);
        }
        for (int k = 0; k < 6; ++k) {
            m_est.digitos[k]->setValue(e.niveles[k].digitos);
            m_est.tituloNivel[k]->setText(e.niveles[k].titulo);
        }
        break;
    }
    case Proyeccion:
    case Antiguedad: {
        DefinicionesOtros::Grupo g;
        LeoGrupo(familiaGrupo(), codigo.left(2), g, &m_mostradas);
        // This Grupo is the set of widgets, whereas DefinicionesOtros::Grupo above holds the
        // stored values.
        Grupo &v = grupoActual();
        v.codigo->setText(g.codigo);
        v.descripcion->setText(g.descripcion);
        v.calendario->setChecked(g.calendario);
        for (int n = 0; n < 6; ++n) {
            v.dias[n]->setText(g.columnas[n].limite);
            v.titulo[n]->setText(g.columnas[n].titulo);
        }
        break;
    }
    case Auxiliares: {
        // The rows of one entity fill the four lines together, so moving between them does not
        // read them again or undo what was typed.
        if (codigo.left(1) == m_ultimoCodigo)
            return;
        m_ultimoCodigo = codigo.left(1);
        m_aux.entidad->setValor(m_ultimoCodigo);
        const std::array<CampoAuxiliar, 4> campos =
            LeoCamposAuxiliares(m_ultimoCodigo, &m_mostradas);
        for (int k = 0; k < 4; ++k) {
            m_aux.leyenda[k]->setText(campos[k].leyenda);
            m_aux.tipo[k]->setValor(campos[k].tipo);
            if (m_aux.tipo[k]->currentIndex() < 0)
                m_aux.tipo[k]->setCurrentIndex(0);
            m_aux.digitos[k]->setText(QString::number(campos[k].digitos));
            m_aux.decimales[k]->setText(QString::number(campos[k].decimales));
            m_aux.tabla[k]->setText(campos[k].tabla);
            // Runs once the type, digits, decimals and table of the line are in place, as it reads
            // all of them. It also brings the digits to two places, so 8 is shown as 08.
            aplicoTipo(k);
        }
        break;
    }
    case Estados: {
        const EstadoPedido e = LeoEstado(codigo.left(2), funcion);
        m_codPed->setText(codigo.left(2));
        m_descPed->setText(e.descripcion);
        m_fact->setValor(e.facturar);
        m_rem->setValor(e.remitir);
        m_dep->setValor(e.depurar);
        m_incon->setValor(e.incondicional);
        m_depFact->setValor(e.depurarFacturar);
        m_blqMod->setChecked(e.bloqueaModificacion);
        m_blqEli->setChecked(e.bloqueaEliminacion);
        break;
    }
    case Complementos: {
        const Complemento c = LeoComplemento(codigo.left(2), funcion);
        m_secuencia->setText(codigo.left(2).trimmed());
        m_complemento->setText(c.leyenda);
        m_programa->setText(c.programa);
        break;
    }
    case Sucursales: {
        const Sucursal s = LeoSucursal(codigo.left(4), funcion);
        m_sucursal->setText(codigo.left(4));
        m_descSucursal->setText(s.descripcion);
        m_claseAyB->setChecked(s.claseAyB);
        m_claseE->setChecked(s.claseE);
        break;
    }
    case Autorizaciones: {
        const Autorizacion a = LeoAutorizacion(clave, funcion, DatosGenerales.PAIS);
        m_tipoCai->setValor(a.tipo);
        m_sucuCai->setText(a.sucursal);
        m_letra->setValor(a.letra);
        m_secuenciaCai->setText(a.secuencia);
        m_numeracion[0]->setText(a.desde);
        m_numeracion[1]->setText(a.hasta);
        // Keeps the end of the stored number. With "P" the field takes 9 characters, so of a
        // 14-character code the last 9 are shown; setting it whole would have kept the first ones.
        m_numeracion[2]->setText(a.codigo.right(m_numeracion[2]->maxLength()));
        m_vencimiento->setValor(a.vencimiento);
        break;
    }
    }
    QCoreApplication::processEvents();
}

// Gathers the fields of the tab in front into its structure and writes it; true means it was
// stored. On failure the fields keep what was typed, unless the write asked for a reread, in which
// case the entry is shown as it now stands in the tables.
bool FRMOtros::grabo()
{
    const QString titulo = m_tabs->tabText(tab());
    // Every entry is written over its rows as the window read them.
    const GrabacionFilas::Leidas filas = leidas();
    OtrasTablas::Lectura lectura{filas};
    bool releer = false;
    // For entries of several rows. The write is an argument of this call, so it has finished and
    // set releer, held by reference, before the body looks at it. The entry is then found again by
    // its key prefix.
    const auto releidas = [this, &releer](bool grabado, const QString &prefijo) {
        if (!grabado && releer)
            muestroDeNuevo(prefijo);
        return grabado;
    };
    // The counterpart for entries of one row, where the flag comes in lectura and the row is
    // selected by its full key. It need not reset m_ultimoCodigo, which only the statistics and
    // auxiliary tabs use.
    const auto releido = [this, &lectura](bool grabado, const QString &clave) {
        if (!grabado && lectura.releer) {
            CargoLista();
            ListasTablas::MuestroClave(*m_lista, m_filas, clave,
                                       [this](int fila) { muestroFila(fila); });
        }
        return grabado;
    };
    switch (tab()) {
    case Estadisticas: {
        DefinicionesOtros::Estadistica e = estadisticaElegida();
        e.titulo = m_est.titulo->text();
        for (int k = 0; k < 5; ++k) {
            const QString codigo = m_est.codigo[k]->Valor();
            // An amount without a code is passed on as one blank, not as an empty text.
            e.campos[k] = {codigo.isEmpty() ? QStringLiteral(" ") : codigo,
                           m_est.tituloCampo[k]->text()};
            e.formulas[k] = {m_est.resultado[k]->value(), m_est.operando1[k]->value(),
                             m_est.operacion[k]->Valor(), m_est.operando2[k]->value(),
                             m_est.totales[k]->isChecked()};
        }
        for (int k = 0; k < 6; ++k)
            e.niveles[k] = {m_est.digitos[k]->value(), m_est.tituloNivel[k]->text()};
        return releidas(GraboEstadistica(e, titulo, &filas, &releer), PrefijoEstadistica(e));
    }
    case Proyeccion:
    case Antiguedad: {
        const Grupo &v = grupoActual();
        DefinicionesOtros::Grupo g;
        g.codigo = v.codigo->text();
        g.descripcion = v.descripcion->text();
        g.calendario = v.calendario->isChecked();
        for (int n = 0; n < 6; ++n)
            g.columnas[n] = {v.dias[n]->text(), v.titulo[n]->text()};
        return releidas(GraboGrupo(familiaGrupo(), g, titulo, &filas, &releer),
                        PrefijoGrupo(familiaGrupo(), g.codigo));
    }
    case Auxiliares: {
        std::array<CampoAuxiliar, 4> campos;
        for (int k = 0; k < 4; ++k)
            campos[k] = {m_aux.leyenda[k]->text(), m_aux.tipo[k]->Valor(),
                         m_aux.digitos[k]->text().toInt(), m_aux.decimales[k]->text().toInt(),
                         m_aux.tabla[k]->text().trimmed()};
        return releidas(
            GraboCamposAuxiliares(m_aux.entidad->Valor(), campos, titulo, &filas, &releer),
            QStringLiteral("SI511") + m_aux.entidad->Valor());
    }
    case Estados:
        return releido(
            GraboEstado({m_codPed->text(), m_descPed->text(), m_fact->Valor(), m_rem->Valor(),
                         m_dep->Valor(), m_incon->Valor(), m_depFact->Valor(),
                         m_blqMod->isChecked(), m_blqEli->isChecked()},
                        titulo, &lectura),
            ClaveEstado(m_codPed->text()));
    case Complementos:
        // No sequence, no write: the key is built from it. The window says nothing and keeps the
        // other fields.
        if (m_secuencia->text().trimmed().isEmpty())
            return false;
        // Set before the outcome is known, so a refused write costs at most one needless rebuild
        // of the menu on closing.
        m_rehagoComplementos = true;
        return releido(
            GraboComplemento({m_secuencia->text(), m_complemento->text(), m_programa->text()},
                             titulo, &lectura),
            ClaveComplemento(m_secuencia->text()));
    case Sucursales: {
        bool insertada = false;
        // Taken before the write because releido may reload the fields; the check on both classes
        // below has to look at what the user had ticked.
        const Sucursal s{m_sucursal->text(), m_descSucursal->text(), m_claseAyB->isChecked(),
                         m_claseE->isChecked()};
        if (!releido(GraboSucursal(s, titulo, insertada, &lectura), ClaveSucursal(s.codigo))) {
            if (s.claseAyB && s.claseE)
                RutinasGenerales::DoyFoco(m_claseAyB);
            return false;
        }
        m_sucursal->setText(CodigoSucursal(s.codigo));
        // Only a branch that did not exist before raises the question about enabling it for all
        // users; rewriting an existing one leaves their restrictions alone.
        if (insertada)
            ListasTablas::RestrinjoCodigoNuevo(
                this, QStringLiteral("S"), CodigoSucursal(s.codigo),
                QStringLiteral("Desea Habilitar esta Sucursal para TODOS los usuarios."),
                QStringLiteral("Sucursales"));
        return true;
    }
    case Autorizaciones: {
        // An authorisation without a valid expiry date is not written, and the focus goes to the
        // date to be completed.
        if (!m_vencimiento->Valor().isValid()) {
            RutinasGenerales::DoyFoco(m_vencimiento);
            return false;
        }
        const Autorizacion a{m_tipoCai->Valor(),      m_sucuCai->text(),
                             m_letra->Valor(),        m_secuenciaCai->text(),
                             m_numeracion[0]->text(), m_numeracion[1]->text(),
                             m_numeracion[2]->text(), m_vencimiento->Valor()};
        return releido(GraboAutorizacion(a, DatosGenerales.PAIS, titulo, &lectura),
                       ClaveAutorizacion(a));
    }
    }
    return false;
}

// Checks the user's lock for the tab, then the tabs reserved for SUPER, and only then writes.
// After a successful write the fields are cleared and the list is read again. False means nothing
// was stored.
bool FRMOtros::Acepto()
{
    // Lock positions count from 1 and tabs from 0, so the first tab is checked at position 1 and
    // the eighth at position 8.
    if (RutinasGenerales::VerificoInhabilitacion(tab() + 1, m_bloqueos))
        return false;
    RutinasGenerales::LimpioParametros();
    if ((tab() == Auxiliares || tab() == Complementos) && !esSuper()) {
        Dialogos::MsgBox(QStringLiteral("Esta opción sólo está habilitada para el Supervisor "
                                        "(Usuario SUPER)."),
                         Dialogos::Icono::Critico, m_tabs->tabText(tab()));
        return false;
    }
    // A write the database refused keeps what was typed, for another try.
    if (!grabo())
        return false;
    // Clearing comes before the list is loaded: it empties m_ultimoCodigo, so a row the list shows
    // while being filled is really read.
    LimpioDatos();
    CargoLista();
    return true;
}

// Deletes the entry named by the fields on screen, not by the selected line of the list, under the
// same lock and SUPER rules as Acepto. No is the default answer. It returns true just when the
// entry was deleted.
bool FRMOtros::Elimino()
{
    if (RutinasGenerales::VerificoInhabilitacion(tab() + 1, m_bloqueos))
        return false;
    const QString titulo = m_tabs->tabText(tab());
    if ((tab() == Auxiliares || tab() == Complementos) && !esSuper()) {
        Dialogos::MsgBox(QStringLiteral("Opción no Habilitada para el usuario"),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    bool eliminado = false;
    // Deleted only while as the window read it.
    const GrabacionFilas::Leidas filas = leidas();
    OtrasTablas::Lectura lectura{filas};
    bool releer = false;
    QString prefijo;
    if (Dialogos::MsgBox(QStringLiteral("Confirma la eliminación ?"), Dialogos::Icono::Pregunta,
                         titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        switch (tab()) {
        case Estadisticas: {
            const DefinicionesOtros::Estadistica e = estadisticaElegida();
            eliminado = EliminoEstadistica(e, titulo, &filas, &releer);
            prefijo = PrefijoEstadistica(e);
            break;
        }
        case Proyeccion:
        case Antiguedad:
            // A blank code names no entry, so the deletion ends here. The check matters because
            // the key would otherwise be built from the family alone.
            if (grupoActual().codigo->text().trimmed().isEmpty())
                return false;
            eliminado =
                EliminoGrupo(familiaGrupo(), grupoActual().codigo->text(), titulo, &filas, &releer);
            prefijo = PrefijoGrupo(familiaGrupo(), grupoActual().codigo->text());
            break;
        case Auxiliares:
            eliminado = EliminoCamposAuxiliares(m_aux.entidad->Valor(), titulo, &filas, &releer);
            prefijo = QStringLiteral("SI511") + m_aux.entidad->Valor();
            break;
        case Estados:
            if (m_codPed->text().trimmed().isEmpty())
                return false;
            // A state is a single row, so this is its whole key; it serves both to delete the row
            // and to find it again if a reread is needed.
            prefijo = ClaveEstado(m_codPed->text());
            eliminado = OtrasTablas::Elimino(prefijo, titulo, &lectura);
            break;
        case Complementos:
            if (m_secuencia->text().trimmed().isEmpty())
                return false;
            // As when saving, the flag is raised before the result is known and the menu is
            // rebuilt on closing.
            m_rehagoComplementos = true;
            prefijo = ClaveComplemento(m_secuencia->text());
            eliminado = OtrasTablas::Elimino(prefijo, titulo, &lectura);
            break;
        case Sucursales:
            if (m_sucursal->text().trimmed().isEmpty())
                return false;
            prefijo = ClaveSucursal(m_sucursal->text());
            eliminado = OtrasTablas::Elimino(prefijo, titulo, &lectura);
            // The users' restrictions are touched only once the branch row is gone, so a refused
            // deletion leaves them as they were.
            if (eliminado)
                RutinasDorsel::ActualizoRestriccionesUsuarios(
                    QStringLiteral("B"), QStringLiteral("S"), CodigoSucursal(m_sucursal->text()));
            break;
        case Autorizaciones:
            // The type, branch, letter and sequence are enough to name the row here; the number
            // range, the code and the date are left empty.
            prefijo = ClaveAutorizacion({m_tipoCai->Valor(),
                                         m_sucuCai->text(),
                                         m_letra->Valor(),
                                         m_secuenciaCai->text(),
                                         {},
                                         {},
                                         {},
                                         {}});
            eliminado = OtrasTablas::Elimino(prefijo, titulo, &lectura);
            break;
        }
    }
    // releer comes from the entries of several rows and lectura.releer from those of one row.
    // Either means the rows have to be read again, so the entry is shown afresh and the user can
    // decide on its present contents.
    if (!eliminado && (releer || lectura.releer)) {
        muestroDeNuevo(prefijo);
        return false;
    }
    // Also reached after a No, or after a failure that asked for no reread; the list is then
    // simply loaded again.
    CargoLista();
    return eliminado;
}

void FRMOtros::closeEvent(QCloseEvent *evento)
{
    // However many commands changed, the add-on menu is rebuilt once.
    if (m_rehagoComplementos) {
        // Lowered first, so closing the window again without further changes does not rebuild the
        // menu.
        m_rehagoComplementos = false;
        ConstantesInicio::CargoComplementos();
    }
    QWidget::closeEvent(evento);
}

// The list's key handling gets the event first and is given the delete button to work with. The
// base class sees the event just when that returns false.
bool FRMOtros::eventFilter(QObject *objeto, QEvent *evento)
{
    return ListasTablas::TeclaDeLista(objeto, evento, *m_lista, *m_eliminar, this) ||
           QWidget::eventFilter(objeto, evento);
}
