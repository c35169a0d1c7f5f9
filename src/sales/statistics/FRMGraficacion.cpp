/*
 * Collects the options of a chart, builds its series and opens the chart window. Choosing a
 * statistic makes leoDefinicion refill the variable and value combos from m_definicion, and
 * choosing a variable makes cambioVariable swap the date bounds for key bounds. Acepto reads the
 * fields into a Pedido, runs ArmoSerie through m_corrida and loads the result before opening
 * FRMGrafico. The position in the variable combo is the level of the request, and m_columnas
 * translates the position in the value combo into a column.
 */
#include "FRMGraficacion.h"

#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "GraficoEstadisticas.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "VentanaEstadisticas.h"
#include "Ventanas.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

using Campos::Tipo;

// Declares the fields particular to this window. COMCodigo, COMVariable, COMValor and the ranking
// and total options used below are not among them and have to come from CamposGrafico. Fields that
// name the same frame text share a frame.
std::vector<Campos::Campo> camposGrafico()
{
    const QString ejeX = QStringLiteral("Eje X");
    const QString opciones = QStringLiteral("Opciones");
    return VentanasEstadisticas::CamposGrafico({
        Campos::DesdeFecha(ejeX),
        Campos::HastaFecha(ejeX),
        {.nombre = QStringLiteral("TXTDesdeClave"),
         .etiqueta = QStringLiteral("&Desde"),
         .marco = ejeX},
        {.nombre = QStringLiteral("TXTHastaClave"),
         .etiqueta = QStringLiteral("&Hasta"),
         .alLado = true,
         .marco = ejeX},
        {.nombre = QStringLiteral("TXTConstante"), .marco = QStringLiteral("C&onstante")},
        {.nombre = QStringLiteral("CHKAcumuladas"),
         .etiqueta = QStringLiteral("Ac&umuladas"),
         .tipo = Tipo::Casilla,
         .marco = opciones},
        {.nombre = QStringLiteral("CHKConstante"),
         .etiqueta = QStringLiteral("&Igual a Constante"),
         .tipo = Tipo::Casilla,
         .alLado = true,
         .marco = opciones},
    });
}

} // namespace

// The side arrives in the global ParametroFormulario; exchanging it for an empty string keeps it
// from reaching the next window opened.
FRMGraficacion::FRMGraficacion(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMGraficacion"), GraficoEstadisticas::kTitulo,
                     QStringLiteral("PANEL")),
      m_lado(std::exchange(ParametroFormulario, QString())),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, camposGrafico()))
{
    m_campos->Habilito(Campos::Nuevo);
    Disposicion(m_campos->Disposicion());
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar,
                                            Dialogos::Icono::Exclamacion);

    VentanasEstadisticas::PongoMesAnterior(*m_campos);
    VentanasEstadisticas::PreparoRanking(*m_campos, *this);

    // Connected before the definitions are loaded, so changes of the variable made during the
    // loading already adjust the fields.
    connect(m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable")),
            &QComboBox::currentIndexChanged, this, [this] { cambioVariable(); });
    // The callback takes no argument: leoDefinicion reads the chosen definition from m_definicion,
    // which is handed over here together with m_definiciones.
    VentanasEstadisticas::CargoComboDefiniciones(
        *m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo")), m_lado, m_definiciones,
        m_definicion, [this] { leoDefinicion(); });
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMGraficacion::Acepto);
}

// Defined here because the header just forward-declares Campos::Tabla, and the unique_ptr needs
// the complete type to destroy it.
FRMGraficacion::~FRMGraficacion() = default;

void FRMGraficacion::leoDefinicion()
{
    auto *variable = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable"));
    auto *valor = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMValor"));
    // The combos and m_columnas are emptied together, since positions in the value combo index
    // that vector.
    variable->Clear();
    valor->Clear();
    m_columnas.clear();
    // With no definition the combos stay empty, and Acepto then stops at its check of the combos.
    if (m_definicion.par.isEmpty())
        return;
    // The period must be item 0: cambioVariable tests for it, and the key levels take positions
    // from 1 on, as p.nivel expects.
    variable->AddItem(QStringLiteral("Periodo"));
    for (const DefinicionEstadistica::Nivel &n : m_definicion.niveles)
        variable->AddItem(n.titulo);
    // Only the titled values are offered, each standing for its own column.
    for (int n = 0; n < 5; ++n)
        if (!m_definicion.titulosValores[std::size_t(n)].isEmpty()) {
            valor->AddItem(m_definicion.titulosValores[std::size_t(n)]);
            // With titles on values 1 and 3 alone, the vector holds 1 and 3, so the second item of
            // the combo stands for column 3.
            m_columnas.push_back(n + 1);
        }
    variable->setListIndex(0);
    valor->setListIndex(valor->ListCount() > 0 ? 0 : -1);
    // Called directly as well, because the combo signals a change of index, and a new definition
    // can bring another key length while the index stays at 0.
    cambioVariable();
}

// Shows the bounds that suit the variable: dates for the period, keys for a level. No selection
// (-1) counts as the period. The hidden fields keep their contents, and Acepto still sends them.
void FRMGraficacion::cambioVariable()
{
    const bool porPeriodo =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable"))->ListIndex() <= 0;
    const int largo = m_definicion.LargoClave();
    for (const char *nombre : {"TXTDesdeClave", "TXTHastaClave"}) {
        auto *clave = m_campos->Control<EditTexto>(QLatin1String(nombre));
        // A definition without a key length would give 0, and the field could take no text; 1 is
        // the least allowed.
        clave->setMaxLength(std::max(largo, 1));
        clave->setVisible(!porPeriodo);
        m_campos->Etiqueta(QLatin1String(nombre))->setVisible(!porPeriodo);
    }
    for (const char *nombre : {"TXTDesdeFecha", "TXTHastaFecha"}) {
        m_campos->Control(QLatin1String(nombre))->setVisible(porPeriodo);
        m_campos->Etiqueta(QLatin1String(nombre))->setVisible(porPeriodo);
    }
    // Along the periods the constant is measured against the grouping key, so it takes that
    // length; along a level it takes 8 characters. Acepto passes this length on to Patron.
    m_campos->Control<EditTexto>(QStringLiteral("TXTConstante"))
        ->setMaxLength(porPeriodo ? std::max(largo, 1) : 8);
}

// Checks the combos, copies the fields into the request, builds the series and shows it. A combo
// without a selection gets the focus and nothing is run.
void FRMGraficacion::Acepto()
{
    for (const char *nombre : {"COMCodigo", "COMValor", "COMVariable"}) {
        auto *combo = m_campos->Control<ComboMultiColumna>(QLatin1String(nombre));
        if (combo->ListIndex() < 0) {
            combo->setFocus();
            return;
        }
    }
    const auto casilla = [this](const char *nombre) {
        return m_campos->Valor(QLatin1String(nombre)).toBool();
    };
    const int ranking = m_campos->Control<ListaOpciones>(QStringLiteral("OPTRanking"))->ListIndex();
    auto *valor = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMValor"));
    auto *constante = m_campos->Control<EditTexto>(QStringLiteral("TXTConstante"));
    GraficoEstadisticas::Pedido p;
    p.lado = m_lado;
    p.nivel = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMVariable"))->ListIndex();
    // The loop above has ensured an index of 0 or more, without which the conversion to size_t
    // would turn -1 into a huge position.
    p.campo = m_columnas[std::size_t(valor->ListIndex())];
    p.desde = m_campos->Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = m_campos->Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.desdeClave = m_campos->Valor(QStringLiteral("TXTDesdeClave")).toString();
    p.hastaClave = m_campos->Valor(QStringLiteral("TXTHastaClave")).toString();
    // The pattern is built from the text and the field's current length, then written back, so the
    // user sees the constant the series was built with.
    p.constante = GraficoEstadisticas::Patron(constante->text(), constante->maxLength());
    constante->setText(p.constante);
    p.acumuladas = casilla("CHKAcumuladas");
    p.igualConstante = casilla("CHKConstante");
    // Option 1 asks for the lowest and 2 for the highest; another position, including no
    // selection, means no ranking.
    p.ranking = ranking == 1   ? GraficoEstadisticas::Ranking::Menores
                : ranking == 2 ? GraficoEstadisticas::Ranking::Mayores
                               : GraficoEstadisticas::Ranking::Ninguno;
    p.cantidad = m_campos->Valor(QStringLiteral("TXTRanking")).toInt();
    p.total = m_campos->Control<ListaOpciones>(QStringLiteral("OPTTotalParcial"))->ListIndex() != 1;
    GraficoEstadisticas::Serie serie;
    bool armada = false;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        armada = GraficoEstadisticas::ArmoSerie(p, m_definicion, serie, cancelacionPedida);
    });
    // A run that was cancelled or failed, or one that found no points, opens no chart.
    if (!armada || serie.puntos.empty())
        return;
    // The chart data is loaded before the window opens, since the call that opens it carries
    // nothing but the window's name.
    GraficoEstadisticas::CargoGrafico(serie, m_definicion.titulo, valor->currentText());
    Ventanas::AbroDialogo(this, QStringLiteral("FRMGrafico"));
}
