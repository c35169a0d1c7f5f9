/*
 * Builds a statistic on demand from the chosen options, shows it as a chart and can export it to a
 * spreadsheet or the clipboard. A change of statistic refills the dependent combos in cargaCombos
 * and then lays the saved settings over them in leoConfiguracion; a change of variable
 * reconfigures the constant and its lookup. The methods configuracion and pedido read the fields
 * back, for saving and for running. Acepto ties the run, the chart and the export together, with
 * the global CodigoConsulta telling whether there was a result.
 */
#include "FRMInstantaneas.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "VentanaEstadisticas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

using Campos::Tipo;

// Serves both as the key that finds the frame and as its initial title. The title changes later,
// so the constructor keeps a pointer to the frame instead of looking it up again.
const QString kConstante = QStringLiteral("Constante");
const QString kPeriodicidad = QStringLiteral("&Periodicidad");

// The letters of OPTExportar, "EC", follow the order of the captions set in the constructor: E for
// Excel and C for the clipboard. Acepto and leoConfiguracion both rely on that order.
std::vector<Campos::Campo> camposInstantaneas()
{
    const QString fecha = QStringLiteral("Fecha");
    const QString opciones = QStringLiteral("Opciones");
    const QString exportacion = QStringLiteral("Exportación");
    return VentanasEstadisticas::CamposGrafico({
        Campos::DesdeFecha(fecha),
        Campos::HastaFecha(fecha),
        {.nombre = QStringLiteral("COMPeriodicidad"), .tipo = Tipo::Combo, .marco = kPeriodicidad},
        {.nombre = QStringLiteral("TXTCampo"), .marco = kConstante},
        {.nombre = QStringLiteral("LBLTexto"),
         .tipo = Tipo::Rotulo,
         .alLado = true,
         .marco = kConstante},
        {.nombre = QStringLiteral("CHKExportar"),
         .etiqueta = QStringLiteral("&Exportar"),
         .tipo = Tipo::Casilla,
         .marco = exportacion},
        {.nombre = QStringLiteral("OPTExportar"),
         .tipo = Tipo::Opciones,
         .letras = QStringLiteral("EC"),
         .alLado = true,
         .marco = exportacion},
        {.nombre = QStringLiteral("CHKEncabezado"),
         .etiqueta = QStringLiteral("&Línea de encabezado  "),
         .tipo = Tipo::Casilla,
         .alLado = true,
         .marco = exportacion},
        {.nombre = QStringLiteral("CHKAcumuladas"),
         .etiqueta = QStringLiteral("Ac&umuladas"),
         .tipo = Tipo::Casilla,
         .marco = opciones},
    });
}

// The caption of the item chosen, without its code.
QString textoElegido(const ComboMultiColumna &combo)
{
    return combo.Columna(combo.ListIndex(), 0);
}

// "CONDICION DE VENTA" as the constant's frame shows it: "Condicion De Venta".
QString nombrePropio(const QString &texto)
{
    // The text is lowered first, then the first letter and those that follow a blank are raised; a
    // letter after another sign, such as a full stop, stays small.
    QString t = texto.toLower();
    for (qsizetype i = 0; i < t.size(); ++i)
        if (i == 0 || t[i - 1] == u' ')
            t[i] = t[i].toUpper();
    return t;
}

} // namespace

FRMInstantaneas::FRMInstantaneas(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMInstantaneas"), Instantaneas::kTitulo,
                     QStringLiteral("PANEL")),
      m_lado(std::exchange(ParametroFormulario, QString())),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, camposInstantaneas()))
{
    // Shows the wait cursor until the constructor ends.
    Sistema::RelojDeArena reloj;
    m_campos->Habilito(Campos::Nuevo);
    m_constante = m_campos->Marco(kConstante);
    m_periodicidad = m_campos->Marco(kPeriodicidad);
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *guardar = new QPushButton(QStringLiteral("&Guardar Configuración"), this);
    guardar->setObjectName(QStringLiteral("CMDGuardar"));
    QHBoxLayout *botones = Botonera(m_aceptar, m_cancelar, {guardar});
    botones->insertWidget(1, guardar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(botones);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar,
                                            Dialogos::Icono::Exclamacion);

    // Thirteen months up to the end of the last one.
    const QDate primero = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    // On 17/05/2024 primero is 01/05/2024, which gives 30/04/2024 as the end and 01/04/2023 as the
    // start.
    m_campos->setValor(QStringLiteral("TXTHastaFecha"), primero.addDays(-1));
    m_campos->setValor(QStringLiteral("TXTDesdeFecha"), primero.addMonths(-1).addYears(-1));

    VentanasEstadisticas::CargoOpciones(
        *m_campos->Control<ListaOpciones>(QStringLiteral("OPTExportar")),
        {"Excel", "PortaPapeles"});
    VentanasEstadisticas::PreparoRanking(*m_campos, *this);
    auto *exportar = m_campos->Control<QCheckBox>(QStringLiteral("CHKExportar"));
    auto *destino = m_campos->Control(QStringLiteral("OPTExportar"));
    // The destination starts disabled by hand because toggled is emitted when the box changes, not
    // for its initial state.
    destino->setEnabled(false);
    connect(exportar, &QCheckBox::toggled, destino, &QWidget::setEnabled);

    auto *campo = m_campos->Control<EditTexto>(QStringLiteral("TXTCampo"));
    AlClicDerecho(campo, [this](Qt::KeyboardModifiers) { consultoConstante(); });
    connect(m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable")),
            &QComboBox::currentIndexChanged, this, [this] { cambioVariable(); });
    auto *codigo = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo"));
    // The combo is filled before its signal is connected, so loading it does not trigger the
    // dependent combos; the two calls below do that once for the initial selection.
    RutinasDorsel::CargoComboEstadisticas(m_lado, *codigo, true);
    connect(codigo, &QComboBox::currentIndexChanged, this, [this] {
        // The order matters: cargaCombos puts back the defaults of the combos and clears the
        // constant, so running it second would wipe out the saved settings.
        cargaCombos();
        leoConfiguracion();
    });
    cargaCombos();
    leoConfiguracion();
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMInstantaneas::Acepto);
    connect(guardar, &QPushButton::clicked, this, &FRMInstantaneas::GraboConfiguracion);
}

FRMInstantaneas::~FRMInstantaneas() = default;

// The first character of the combo's code is the grouping letter; with no code the result is a
// null QChar.
QChar FRMInstantaneas::agrupacion() const
{
    const QString v = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo"))->Valor();
    return v.isEmpty() ? QChar() : v[0];
}

// Rebuilds what depends on the statistic: the values offered for its letter, the variables taken
// from its caption and the periodicities. It leaves defaults chosen, which a saved configuration
// may then replace.
void FRMInstantaneas::cargaCombos()
{
    auto *valor = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMValor"));
    valor->Clear();
    valor->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    for (const Instantaneas::Valor &v :
         Instantaneas::Valores(agrupacion(), DatosGenerales.PAIS, m_lado))
        valor->AddItem(v.titulo + u';' + v.codigo);
    valor->setValor(QStringLiteral("9"));

    auto *variable = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable"));
    {
        // Clearing and filling the combo would call cambioVariable while the list is incomplete,
        // and that method reads item 1. The block ends the silence before the single direct call
        // below.
        const QSignalBlocker sinAvisos(variable);
        variable->Clear();
        variable->AddItem(QStringLiteral("PERIODO"));
        const QString titulo =
            textoElegido(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo")));
        // The caption names the parts of the key separated by slashes: "CLIENTE/ARTICULO" gives
        // the items PERIODO, CLIENTE and ARTICULO, and the last one, index 2, is selected.
        for (const QString &parte : titulo.split(u'/', Qt::SkipEmptyParts))
            variable->AddItem(parte);
        variable->setListIndex(variable->ListCount() - 1);
    }
    cambioVariable();

    auto *periodicidad = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPeriodicidad"));
    periodicidad->Clear();
    periodicidad->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    periodicidad->setColumnasVisibles(1);
    for (const char *p : {"Diaria;D", "Mensual;M", "Anual;A"})
        periodicidad->AddItem(QLatin1String(p));
    // Monthly is the default here, and also what pedido assumes when no periodicity is chosen.
    periodicidad->setValor(QStringLiteral("M"));
}

// Adapts the frames to the variable. The periodicity matters along PERIODO, index 0, and is
// disabled elsewhere. The constant typed so far is cleared at each change, so code that sets both
// must choose the variable first.
void FRMInstantaneas::cambioVariable()
{
    auto *variable = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable"));
    const int indice = variable->ListIndex();
    m_periodicidad->setEnabled(indice == 0);
    m_constante->setEnabled(true);
    m_constante->setTitle(kConstante);
    m_campos->Control<EditTexto>(QStringLiteral("TXTCampo"))->clear();
    if (indice == 1) {
        // Grouping by the first part alone leaves nothing for a constant to fix.
        m_constante->setEnabled(false);
        configuroConstante();
        return;
    }
    // The constant fixes the first part of the key, so the frame takes that part's name. The title
    // must be set before configuroConstante, which finds the lookup by it.
    m_constante->setTitle(nombrePropio(variable->List(1)));
    configuroConstante();
}

// Resets the lookup state, including the global SubtipoConsulta and the description beside the
// field, and asks for the settings that match the frame's title. A length of 0 leaves the field's
// maximum as it was.
void FRMInstantaneas::configuroConstante()
{
    SubtipoConsulta.clear();
    m_campos->Control<QLabel>(QStringLiteral("LBLTexto"))->clear();
    m_consulta = Instantaneas::ConfiguroConstante(m_constante->title());
    if (m_consulta.largo > 0)
        m_campos->Control<EditTexto>(QStringLiteral("TXTCampo"))->setMaxLength(m_consulta.largo);
}

// Right-clicking the constant opens the lookup that m_consulta describes. With no lookup for this
// constant the click just puts the focus in the field.
void FRMInstantaneas::consultoConstante()
{
    auto *campo = m_campos->Control<EditTexto>(QStringLiteral("TXTCampo"));
    if (m_consulta.consulta.isEmpty()) {
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool elegido =
        m_consulta.consulta == QLatin1String("G")
            ? RutinasPemrin::ConsultoTablas(*campo, m_consulta.familia, m_consulta.largoCodigo,
                                            m_consulta.largoDescripcion)
            : RutinasPemrin::ConsultoGeneral(*campo, m_consulta.consulta);
    if (!elegido)
        return;
    // The description is taken from the shared ParametrosTexto right after the lookup, before
    // another query can overwrite it.
    m_campos->Control<QLabel>(QStringLiteral("LBLTexto"))
        ->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
    RutinasGenerales::PasoSiguienteControl(this);
}

// Puts the saved settings of this side and grouping letter into the fields. When there are none,
// the combos and the constant keep what cargaCombos left, while the export, total, accumulation
// and ranking options go back to the defaults of Configuracion.
void FRMInstantaneas::leoConfiguracion()
{
    const std::optional<Instantaneas::Configuracion> leida =
        Instantaneas::LeoConfiguracion(m_lado, agrupacion());
    const Instantaneas::Configuracion c = leida.value_or(Instantaneas::Configuracion{});
    if (leida) {
        // The variable goes first and the constant last: changing the variable runs
        // cambioVariable, which clears TXTCampo and may change its maximum length.
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable"))
            ->setListIndex(c.variable);
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMValor"))->setValor(c.valor);
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPeriodicidad"))
            ->setValor(c.periodicidad);
        m_campos->setValor(QStringLiteral("TXTCampo"), c.constante);
    }
    // The position of the letter in the string is the option's index: with "N<>", ">" selects
    // option 2. A letter that is not found gives -1, which is raised to 0, the first option.
    const auto opcion = [this](const char *nombre, const QString &letras, QChar letra) {
        m_campos->Control<ListaOpciones>(QLatin1String(nombre))
            ->setListIndex(int(std::max<qsizetype>(letras.indexOf(letra), 0)));
    };
    m_campos->setValor(QStringLiteral("CHKExportar"), c.exportar);
    opcion("OPTExportar", QStringLiteral("EC"), c.destino);
    m_campos->setValor(QStringLiteral("CHKEncabezado"), c.encabezado);
    opcion("OPTTotalParcial", QStringLiteral("TP"), c.totalParcial);
    m_campos->setValor(QStringLiteral("CHKAcumuladas"), c.acumuladas);
    opcion("OPTRanking", QStringLiteral("N<>"), c.ranking);
    m_campos->setValor(QStringLiteral("TXTRanking"), c.cantidad);
}

// The reverse of leoConfiguracion: reads the fields into a value that can be saved. Both
// GraboConfiguracion and pedido use it, so what is stored and what is run come from the same
// reading. A new setting has to be added here and in leoConfiguracion.
Instantaneas::Configuracion FRMInstantaneas::configuracion() const
{
    const auto combo = [this](const char *nombre) {
        return m_campos->Control<ComboMultiColumna>(QLatin1String(nombre));
    };
    const auto letra = [this](const char *nombre) {
        const QString l = m_campos->Letra(QLatin1String(nombre));
        return l.isEmpty() ? QChar() : l[0];
    };
    Instantaneas::Configuracion c;
    // No selection is stored as 0, the period. Acepto rejects that case beforehand, but
    // GraboConfiguracion does not check the combos.
    c.variable = std::max(combo("COMVariable")->ListIndex(), 0);
    c.valor = combo("COMValor")->Valor();
    c.periodicidad = combo("COMPeriodicidad")->Valor();
    c.constante = m_campos->Valor(QStringLiteral("TXTCampo")).toString().trimmed();
    c.exportar = m_campos->Valor(QStringLiteral("CHKExportar")).toBool();
    c.destino = letra("OPTExportar");
    c.encabezado = m_campos->Valor(QStringLiteral("CHKEncabezado")).toBool();
    c.totalParcial = letra("OPTTotalParcial");
    c.acumuladas = m_campos->Valor(QStringLiteral("CHKAcumuladas")).toBool();
    c.ranking = letra("OPTRanking");
    c.cantidad = int(m_campos->Valor(QStringLiteral("TXTRanking")).toDouble());
    return c;
}

void FRMInstantaneas::GraboConfiguracion()
{
    {
        // The inner block destroys the wait cursor before the message box opens.
        Sistema::RelojDeArena reloj;
        Instantaneas::GraboConfiguracion(m_lado, agrupacion(), configuracion());
    }
    Dialogos::MsgBox(QStringLiteral("Se ha guardado la configuración de la estadística."),
                     Dialogos::Icono::Informacion, QStringLiteral("Instantaneas"));
}

// Adds to the saved settings what belongs to a single run: the dates, the captions and the list of
// variables. The dates are not part of the configuration.
Instantaneas::Pedido FRMInstantaneas::pedido() const
{
    const Instantaneas::Configuracion c = configuracion();
    auto *codigo = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo"));
    auto *variable = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable"));
    Instantaneas::Pedido p;
    p.lado = m_lado;
    p.agrupacion = agrupacion();
    p.titulo = textoElegido(*codigo);
    // PERIODO is copied too, at index 0, so p.nivel is a direct index into this list.
    for (int i = 0; i < variable->ListCount(); ++i)
        p.variables << variable->List(i);
    p.nivel = c.variable;
    p.valor = c.valor.isEmpty() ? QChar() : c.valor[0];
    p.tituloValor = textoElegido(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMValor")));
    p.periodicidad = c.periodicidad.isEmpty() ? QChar(u'M') : c.periodicidad[0];
    p.desde = m_campos->Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = m_campos->Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.constante = c.constante;
    // The title is the one cambioVariable left on the frame, with the name of the key's first part
    // or the plain word "Constante".
    p.tituloConstante = m_constante->title();
    p.acumuladas = c.acumuladas;
    p.ranking = c.ranking;
    p.cantidad = c.cantidad;
    p.parcial = c.totalParcial == u'P';
    return p;
}

// Runs in a fixed order: check the combos, open the export file if one is wanted, build the
// series, show the chart, then close the file or fill the clipboard.
void FRMInstantaneas::Acepto()
{
    for (const char *nombre : {"COMCodigo", "COMVariable", "COMValor", "COMPeriodicidad"}) {
        auto *combo = m_campos->Control<ComboMultiColumna>(QLatin1String(nombre));
        if (combo->ListIndex() < 0) {
            combo->setFocus();
            return;
        }
    }
    const Instantaneas::Pedido p = pedido();
    const bool exportar = m_campos->Valor(QStringLiteral("CHKExportar")).toBool();
    // With the export box unticked the destination letter is ignored, even though the option keeps
    // its selection.
    const bool aPlanilla = exportar && m_campos->Letra(QStringLiteral("OPTExportar")) == u'E';
    const bool encabezado = m_campos->Valor(QStringLiteral("CHKEncabezado")).toBool();
    RegistroListado registro;
    // The output is opened before the run, so giving it up here costs no calculation.
    if (aPlanilla && !CorridaListado::AbroSalida(*this, registro, QStringLiteral("E")))
        return;
    Instantaneas::Planilla planilla(registro, p, encabezado);
    Instantaneas::Portapapeles portapapeles(p, encabezado);
    // Stays empty when nothing is exported. Otherwise it hands the rows to one of the two
    // exporters, which are local to this method and so outlive the run that calls them.
    std::function<bool(const Instantaneas::Fila &)> exporto;
    if (aPlanilla)
        exporto = [&planilla](const Instantaneas::Fila &f) { return planilla.Exporto(f); };
    else if (exportar)
        exporto = [&portapapeles](const Instantaneas::Fila &f) { return portapapeles.Exporto(f); };
    bool terminada = false;
    int puntos = 0;
    // Cleared first, so that a "FIN" left from an earlier use is not taken for the result of this
    // run.
    CodigoConsulta.clear();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        terminada = Instantaneas::Corro(p, exporto, cancelacionPedida, puntos);
    });
    // The chart needs a finished run with at least one point. In other cases "FIN" records that
    // there is nothing to show, which also keeps the clipboard as it was.
    if (terminada && puntos > 0)
        Ventanas::AbroDialogo(this, QStringLiteral("FRMGrafico"));
    else
        CodigoConsulta = QStringLiteral("FIN");
    // The spreadsheet is closed whatever the outcome, since it was opened before the run.
    if (aPlanilla) {
        RutinasImpresion::CierroListado(registro);
    } else if (exportar && CodigoConsulta != QLatin1String("FIN")) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(portapapeles.Texto());
        // The count includes the heading line when it was asked for: 12 points with a heading are
        // announced as 13 records.
        Dialogos::MsgBox(QStringLiteral("Se ha(n) copiado %1 Registro(s) al PortaPapeles.")
                             .arg(puntos + (encabezado ? 1 : 0)),
                         Dialogos::Icono::Informacion, QStringLiteral("Exportar al PortaPapeles"));
    }
    // The global is left empty so that "FIN" does not reach the next code that reads it.
    CodigoConsulta.clear();
}
