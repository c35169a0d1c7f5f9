/*
 * Supplies what the statistics windows have in common: a date range set to the previous month, a
 * combo of definitions, the chart fields, and a base window with a list where several items can be
 * marked. The base constructor takes the side from the global ParametroFormulario, and the list is
 * filled from that side. Derived windows then ask Elegidas, Desde and Hasta what to process, and
 * reach the progress labels through Rotulo. The free functions fill controls that must already
 * exist and belong to the caller.
 */
#include "VentanaEstadisticas.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "DepuracionEstadisticas.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "TablaDeCampos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include <utility>

namespace {

// The two dates go first, and each of the window's own fields has its frame replaced by "Fecha",
// so a `marco` set by the derived window does not survive.
std::vector<Campos::Campo> conFechas(std::vector<Campos::Campo> campos)
{
    const QString marco = QStringLiteral("Fecha");
    std::vector<Campos::Campo> todos{Campos::DesdeFecha(marco), Campos::HastaFecha(marco)};
    for (Campos::Campo &c : campos) {
        c.marco = marco;
        todos.push_back(std::move(c));
    }
    return todos;
}

} // namespace

namespace VentanasEstadisticas {

void PongoMesAnterior(Campos::Tabla &campos)
{
    // Going back by the day of the month less one lands on day 1: on 15 March, addDays(-14) gives
    // 1 March. One day before that is the last of February, whatever its length, and one month
    // before is 1 February. In January both ends fall in December of the previous year.
    const QDate primero = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    campos.setValor(QStringLiteral("TXTHastaFecha"), primero.addDays(-1));
    campos.setValor(QStringLiteral("TXTDesdeFecha"), primero.addMonths(-1));
}

void CargoOpciones(ListaOpciones &lista, std::initializer_list<const char *> textos)
{
    // The texts are read as Latin-1, one character per byte, so they should be plain ASCII like
    // those passed by PreparoRanking.
    for (const char *t : textos)
        lista.AddItem(QLatin1String(t));
    lista.setListIndex(0);
}

std::vector<Campos::Campo> CamposGrafico(std::vector<Campos::Campo> propios)
{
    using Campos::Tipo;
    const QString opciones = QStringLiteral("Opciones");
    std::vector<Campos::Campo> campos{
        {.nombre = QStringLiteral("COMCodigo"),
         .tipo = Tipo::Combo,
         .marco = QStringLiteral("&Estadística")},
        {.nombre = QStringLiteral("COMVariable"),
         .tipo = Tipo::Combo,
         .marco = QStringLiteral("Variable Eje &X")},
        {.nombre = QStringLiteral("COMValor"),
         .tipo = Tipo::Combo,
         .alLado = true,
         .marco = QStringLiteral("Valor Eje &Y")},
    };
    // The window's own fields go between the three axis combos and the ranking options, so their
    // place on the form follows from this insertion.
    campos.insert(campos.end(), std::make_move_iterator(propios.begin()),
                  std::make_move_iterator(propios.end()));
    // The elements of an initializer_list are const, so each one is copied into `c` and that copy
    // is moved into the vector.
    for (Campos::Campo c : std::initializer_list<Campos::Campo>{
             {.nombre = QStringLiteral("OPTRanking"),
    .etiqueta = QStringLiteral("&Ranking"),
    .tipo = Tipo::Opciones,
    .letras = QStringLiteral("N<>"),
    .marco = opciones},
             {.nombre = QStringLiteral("TXTRanking"),
             .etiqueta = QStringLiteral("Ca&ntidad"),
             .tipo = Tipo::Numero,
             .mascara = QStringLiteral("###0"),
             .alLado = true,
             .marco = opciones},
             {.nombre = QStringLiteral("OPTTotalParcial"),
             .etiqueta = QStringLiteral("&Valor"),
             .tipo = Tipo::Opciones,
             .letras = QStringLiteral("TP"),
             .alLado = true,
             .marco = opciones},
         })
        campos.push_back(std::move(c));
    return campos;
}

// Needs the fields of CamposGrafico already built in `campos`, since the controls are looked up by
// those names.
void PreparoRanking(Campos::Tabla &campos, QObject &contexto)
{
    auto *ranking = campos.Control<ListaOpciones>(QStringLiteral("OPTRanking"));
    CargoOpciones(*ranking, {"No", "Menores", "Mayores"});
    CargoOpciones(*campos.Control<ListaOpciones>(QStringLiteral("OPTTotalParcial")),
                  {"Total", "Parcial"});
    auto *cantidad = campos.Control(QStringLiteral("TXTRanking"));
    // CargoOpciones has already chosen "No" before the signal is connected, so the starting state
    // is set by hand. From then on index 0 disables the count and 1 or 2 enables it.
    cantidad->setEnabled(false);
    QObject::connect(ranking, &ListaOpciones::Cambio, &contexto,
                     [cantidad](int indice) { cantidad->setEnabled(indice > 0); });
}

// The combo's rows and `definiciones` run in the same order, and the row number indexes both, so
// neither may be sorted or trimmed alone afterwards. The connected lambda keeps references to
// `definiciones` and `definicion`, which must live as long as the combo; `lado` and `leida` are
// copied.
void CargoComboDefiniciones(ComboMultiColumna &combo, const QString &lado,
                            std::vector<std::pair<QString, QString>> &definiciones,
                            DefinicionEstadistica &definicion, const std::function<void()> &leida)
{
    definiciones = DefinicionEstadistica::Definiciones(lado);
    for (const auto &[titulo, par] : definiciones)
        combo.AddItem(titulo);
    const auto leo = [&combo, &definiciones, &definicion, lado, leida] {
        const int i = combo.ListIndex();
        // With nothing chosen the index is -1 and `definicion` becomes a default one, so the
        // previous statistic does not linger when `leida` runs.
        definicion = i >= 0 && i < int(definiciones.size())
                         ? DefinicionEstadistica::Leo(lado, definiciones[std::size_t(i)].second)
                         : DefinicionEstadistica{};
        leida();
    };
    // Connected after the items are added, so that filling the combo does not read definitions
    // from the database.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo, leo);
    // A QComboBox signals only when its index changes, and adding the first item may already have
    // chosen it. The direct call to leo makes sure the first definition is read and `leida` told,
    // even for an empty list.
    combo.setListIndex(definiciones.empty() ? -1 : 0);
    leo();
}

} // namespace VentanasEstadisticas

// The side is taken out of the global ParametroFormulario and the global is left empty, so the
// next window opened does not inherit it. The fields are built on m_panel, which the base class
// has already made by then.
VentanaEstadisticas::VentanaEstadisticas(QWidget *padre, const QString &nombre,
                                         const QString &titulo, const QString &marcoLista,
                                         std::vector<Campos::Campo> campos,
                                         const std::vector<std::pair<QString, QString>> &proceso)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("PANEL")),
      m_lado(std::exchange(ParametroFormulario, QString())),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, conFechas(std::move(campos)))),
      m_lista(new QListWidget)
{
    m_campos->Habilito(Campos::Nuevo);
    m_lista->setObjectName(QStringLiteral("LSTEstadisticas"));
    // In this mode a plain click toggles one item and leaves the others as they were.
    m_lista->setSelectionMode(QAbstractItemView::MultiSelection);
    auto *marcar = new QPushButton(QStringLiteral("&Marcar Todas"));
    marcar->setObjectName(QStringLiteral("CMDMarcar"));
    auto *desmarcar = new QPushButton(QStringLiteral("Desmarcar &Todas"));
    desmarcar->setObjectName(QStringLiteral("CMDDesmarca"));
    connect(marcar, &QPushButton::clicked, this, [this] { marcoTodas(true); });
    connect(desmarcar, &QPushButton::clicked, this, [this] { marcoTodas(false); });

    auto *lista = new QGroupBox(marcoLista);
    auto *enLista = new QVBoxLayout(lista);
    enLista->addWidget(m_lista);
    auto *botones = new QHBoxLayout;
    botones->addWidget(marcar);
    botones->addWidget(desmarcar);
    enLista->addLayout(botones);
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(lista);
    datos->addLayout(m_campos->Disposicion());

    auto *enProceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(enProceso);
    for (const auto &[objeto, rotulo] : proceso) {
        // The form layout hands the label to the frame, which deletes it; m_rotulos only keeps the
        // pointers for Rotulo to search.
        auto *valor = new QLabel;
        valor->setObjectName(objeto);
        filas->addRow(rotulo, valor);
        m_rotulos.push_back(valor);
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(enProceso);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar,
                                            Dialogos::Icono::Exclamacion);

    for (const QString &item : DepuracionEstadisticas::ListaEstadisticas(m_lado))
        m_lista->addItem(item);
    if (m_lista->count() > 0) {
        m_lista->setCurrentRow(0);
        m_lista->item(0)->setSelected(true);
    }
}

// Defaulted here because the header only declares Campos::Tabla, and the unique_ptr needs the full
// type to delete it.
VentanaEstadisticas::~VentanaEstadisticas() = default;

QDate VentanaEstadisticas::Desde() const
{
    return m_campos->Valor(QStringLiteral("TXTDesdeFecha")).toDate();
}

QDate VentanaEstadisticas::Hasta() const
{
    return m_campos->Valor(QStringLiteral("TXTHastaFecha")).toDate();
}

bool VentanaEstadisticas::Elegidas(QStringList &elegidas)
{
    // The caller's list is emptied first, so a list used before can be passed again and is left
    // empty when the answer is false. Walking the rows keeps the order of the list rather than the
    // order of the clicks.
    elegidas.clear();
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->isSelected())
            elegidas << m_lista->item(i)->text();
    if (!elegidas.isEmpty())
        return true;
    Dialogos::MsgBox(QStringLiteral("No hay Estadisticas seleccionadas"),
                     Dialogos::Icono::Exclamacion, windowTitle());
    m_lista->setFocus();
    return false;
}

QLabel &VentanaEstadisticas::Rotulo(const QString &nombre) const
{
    // The name must be one of the object names given to the constructor in `proceso`, because the
    // label found is dereferenced directly.
    return **std::find_if(m_rotulos.begin(), m_rotulos.end(),
                          [&nombre](const QLabel *l) { return l->objectName() == nombre; });
}

void VentanaEstadisticas::marcoTodas(bool marcar)
{
    for (int i = 0; i < m_lista->count(); ++i)
        m_lista->item(i)->setSelected(marcar);
    // NoUpdate moves the current row to the top without touching the selection; the plain
    // setCurrentRow would also select row 0, even after unmarking all.
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}
