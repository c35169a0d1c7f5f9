/*
 * Builds the options window of the order listings and turns what it holds into a request for
 * ListadoPedidos. The constructor lays out the fields for the mode left in ParametroFormulario,
 * fills the combos and ranges, and applies the limits of the chosen kind through CambioTipo. On
 * accepting, Pedido() reads the fields, Normalizo completes the ranges, and Corro receives one
 * function that asks the last questions and another that prints; the two share the same request.
 */
#include "FRMListadosPedidos.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RangoUsuarios.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

namespace {

// These titles are also keys: Campos().Marco() finds a frame by the text its fields were given, so
// layout and look-ups share the constants. kMarcoCantidad gathers three separate fields into one
// frame.
const QString kMarcoArticulo = QStringLiteral("Artículo");
const QString kMarcoVendedor = QStringLiteral("Vendedor");
const QString kMarcoCondicion = QStringLiteral("Condición &Venta");
const QString kMarcoCantidad = QStringLiteral("Ca&ntidad");

using CorridaListado::kClientes;
using CorridaListado::kVendedores;

// A range of two combos of a coded-table family: the lower one on its first code, the upper
// one on its last.
std::vector<Campos::Campo> rangoCombos(const char *nombre, const QString &marco)
{
    return {{.nombre = QStringLiteral("COMDesde") + QLatin1String(nombre),
             .etiqueta = QStringLiteral("Desde"),
             .tipo = Campos::Tipo::Combo,
             .marco = marco},
            {.nombre = QStringLiteral("COMHasta") + QLatin1String(nombre),
             .etiqueta = QStringLiteral("Hasta"),
             .tipo = Campos::Tipo::Combo,
             .alLado = true,
             .marco = marco}};
}

// The frame of these fields beside the frame before it.
std::vector<Campos::Campo> alLado(std::vector<Campos::Campo> campos)
{
    // The flag on the first field places the whole frame, so the list handed in must not be empty.
    campos.front().alLado = true;
    return campos;
}

} // namespace

// The base class is initialised before m_modo, so the title reads ParametroFormulario while it
// still holds the mode. The exchange then takes the letter and leaves the parameter empty for
// whatever form is opened next.
FRMListadosPedidos::FRMListadosPedidos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosPedidos"),
                     ListadoPedidos::ModoDe(ParametroFormulario).titulo),
      m_modo(ListadoPedidos::ModoDe(std::exchange(ParametroFormulario, QString())))
{
    using Campos::Tipo;
    ArmoCampos(
        {{{.nombre = QStringLiteral("COMTipo"),
           .tipo = Tipo::Combo,
           .marco = QStringLiteral("&Tipo de Listado")}},
         CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                     QStringLiteral("Cliente"), 7),
         alLado(CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Número"), 12, false)),
         CamposRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"), kMarcoArticulo, 20,
                     false),
         alLado(CamposRango(QStringLiteral("TXTCampo6"), QStringLiteral("TXTCampo7"),
                            kMarcoVendedor, 3, false)),
         CamposPeriodo(),
         rangoCombos("Estado", QStringLiteral("Código de &Estado")),
         alLado(rangoCombos("Transporte", QStringLiteral("&Transporte"))),
         rangoCombos("CondVenta", kMarcoCondicion),
         {{.nombre = QStringLiteral("COMCantidad"), .tipo = Tipo::Combo, .marco = kMarcoCantidad},
          {.nombre = QStringLiteral("OPTCondicion"),
           .etiqueta = QStringLiteral("C&ondición"),
           .tipo = Tipo::Opciones,
           .letras = QStringLiteral("012"),
           .alLado = true,
           .marco = kMarcoCantidad},
          CampoTalles(kMarcoCantidad, true),
          CampoNivel(),
          CampoMoneda(QStringLiteral("&Moneda Impresión"))}});

    auto *tipo = LlenoCombo(QStringLiteral("COMTipo"), ListadoPedidos::Tipos());
    auto *cantidad = LlenoCombo(QStringLiteral("COMCantidad"), m_modo.cantidades);
    // "E" is among the quantities of the three modes, so the starting choice exists whichever mode
    // is open.
    cantidad->setValor(QStringLiteral("E"));
    LlenoOpciones(
        QStringLiteral("OPTCondicion"),
        {QStringLiteral("Todos"), QStringLiteral("Mayor a Cero"), QStringLiteral("Igual a Cero")});
    Campos().Control<ListaOpciones>(QStringLiteral("OPTCondicion"))->setListIndex(1);
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extanjera")});
    PreparoNivel(QStringLiteral("SPNNivel"), 5);
    // The names complete COMDesde and COMHasta, so they have to match those given to rangoCombos
    // above.
    const struct
    {
        const char *nombre;
        const char *familia;
        int codigo, texto;
        const char *filtro;
    } combos[] = {{"Estado", "04", 2, 15, ""},
                  {"Transporte", "07", 3, 30, ""},
                  {"CondVenta", "08", 2, 30, "V"}};
    for (const auto &c : combos) {
        auto *desde = Campos().Control<ComboMultiColumna>(QStringLiteral("COMDesde") +
                                                          QLatin1String(c.nombre));
        auto *hasta = Campos().Control<ComboMultiColumna>(QStringLiteral("COMHasta") +
                                                          QLatin1String(c.nombre));
        RutinasDorsel::CargoComboTablas(*desde, QLatin1String(c.familia), c.codigo, c.texto,
                                        QLatin1String(c.filtro));
        // The upper combo is copied from the lower one rather than loaded again. The first and
        // last entries are then chosen, so that an untouched range spans the whole list.
        RutinasDorsel::CopioCombo(*desde, *hasta);
        desde->setListIndex(0);
        hasta->setListIndex(hasta->ListCount() - 1);
    }
    PreparoPeriodo(DatosGenerales.PeriodoClientes);
    PreparoRangos();
    // A user bound to a seller lists only his own documents.
    if (const QString propio = VendedorDelUsuario(); !propio.isEmpty()) {
        // Both ends take the user's own seller and the frame is disabled. Pedido() still reads
        // disabled fields, so the restriction reaches the request.
        Campos().setValor(QStringLiteral("TXTCampo6"), propio);
        Campos().setValor(QStringLiteral("TXTCampo7"), propio);
        Campos().Marco(kMarcoVendedor)->setEnabled(false);
    }
    // Called directly because the combo's signal is connected further down; without it the window
    // would open with the frames not matching the kind shown.
    CambioTipo();
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosPedidos::Acepto);
    connect(tipo, &QComboBox::currentIndexChanged, this, [this] { CambioTipo(); });
}

FRMListadosPedidos::~FRMListadosPedidos() = default;

void FRMListadosPedidos::PreparoRangos()
{
    const auto campo = [this](int n) {
        return Campos().Control<EditTexto>(QStringLiteral("TXTCampo") + QString::number(n));
    };
    CorridaListado::PreparoCodigos(*this, *campo(0), *campo(1), kClientes, true);
    PreparoRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"));
    CorridaListado::PreparoCodigos(*this, *campo(4), *campo(5), CorridaListado::kArticulos, true);
    // Sellers have no code levels: the look-up alone.
    PreparoRango(QStringLiteral("TXTCampo6"), QStringLiteral("TXTCampo7"));
    // The right click opens the seller look-up on the field clicked, which is why the lambda
    // captures that one control.
    for (int n : {6, 7}) {
        EditTexto *c = campo(n);
        AlClicDerecho(c, [this, c](Qt::KeyboardModifiers) {
            CorridaListado::ConsultoCodigo(*this, *c, kVendedores);
        });
    }
}

// Adapts the window to the kind: the article range belongs to kind 5, which in turn has no
// condition-of-sale range. Packing orders, kind 6, fix the level at 1, as their lines are printed
// without looking at it; going back to another kind enables the level again but leaves it at 1.
void FRMListadosPedidos::CambioTipo()
{
    const QString tipo = Campos().Valor(QStringLiteral("COMTipo")).toString();
    Campos().Marco(kMarcoArticulo)->setEnabled(tipo == QLatin1String("5"));
    Campos().Marco(kMarcoCondicion)->setEnabled(tipo != QLatin1String("5"));
    auto *nivel = Campos().Control<QSpinBox>(QStringLiteral("SPNNivel"));
    nivel->setEnabled(tipo != QLatin1String("6"));
    if (tipo == QLatin1String("6"))
        nivel->setValue(1);
}

// Reads the controls without changing them. The ranges come out trimmed but not yet completed, so
// a caller that prints has to pass the result through ListadoPedidos::Normalizo first.
ListadoPedidos::Pedido FRMListadosPedidos::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const QString &nombre) { return c.Valor(nombre).toString().trimmed(); };
    const auto campo = [&texto](int n) {
        return texto(QStringLiteral("TXTCampo") + QString::number(n));
    };
    ListadoPedidos::Pedido p;
    p.modo = m_modo.letra;
    p.tipo = texto(QStringLiteral("COMTipo"));
    p.desdeCliente = campo(0);
    p.hastaCliente = campo(1);
    p.desdeNumero = campo(2);
    p.hastaNumero = campo(3);
    // Article limits typed for kind 5 stay in the fields when the kind changes; taking them here
    // for that kind alone keeps them out of the other requests.
    if (p.tipo == QLatin1String("5")) {
        p.desdeArticulo = campo(4);
        p.hastaArticulo = campo(5);
    }
    p.desdeVendedor = campo(6);
    p.hastaVendedor = campo(7);
    p.desdeEstado = texto(QStringLiteral("COMDesdeEstado"));
    p.hastaEstado = texto(QStringLiteral("COMHastaEstado"));
    p.desdeTransporte = texto(QStringLiteral("COMDesdeTransporte"));
    p.hastaTransporte = texto(QStringLiteral("COMHastaTransporte"));
    p.desdeCondicion = texto(QStringLiteral("COMDesdeCondVenta"));
    p.hastaCondicion = texto(QStringLiteral("COMHastaCondVenta"));
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.cantidad = texto(QStringLiteral("COMCantidad"));
    // The entries read "code;text": for "E;Pendiente" the first section, E, is matched and the
    // rest, Pendiente, becomes the column heading.
    for (const QString &q : m_modo.cantidades)
        if (q.section(QLatin1Char(';'), 0, 0) == p.cantidad)
            p.textoCantidad = q.section(QLatin1Char(';'), 1);
    p.condicion = c.Letra(QStringLiteral("OPTCondicion"));
    p.talles = c.Control<QCheckBox>(QStringLiteral("CHKListaTalles"))->isChecked();
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    // Letter 2 is the foreign currency; another value falls back to 1, the local one.
    p.moneda = c.Letra(QStringLiteral("OPTMoneda")) == QLatin1String("2") ? 2 : 1;
    return p;
}

void FRMListadosPedidos::Acepto()
{
    ListadoPedidos::Pedido p = Pedido();
    // An empty upper number lists every number, and says so in its field.
    if (p.hastaNumero.isEmpty())
        Campos().setValor(QStringLiteral("TXTCampo3"), QString(12, QLatin1Char('z')));
    ListadoPedidos::Normalizo(p);
    // Gives up with false when the user range that NANS asks for is not supplied. The assignment
    // question is put where OfreceAsignacion allows it; elsewhere the && leaves `asignacion` false
    // without asking. No is the preset answer because a yes replaces the table's contents.
    const auto controlo = [this, &p] {
        if (DatosGenerales.NMOD.trimmed() == QLatin1String("NANS") &&
            !PidoRangoUsuarios(this, p.desdeUsuario, p.hastaUsuario))
            return false;
        p.asignacion =
            ListadoPedidos::OfreceAsignacion(p) &&
            Dialogos::MsgBox(QStringLiteral("Genera Archivo de Asignación de Pedidos ?"),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        return true;
    };
    // Both functions hold `p` by reference, so the user range and the answer that `controlo`
    // stores are what Imprimo reads.
    Corro([&p](RegistroListado &r,
               const std::function<bool()> &cancelo) { ListadoPedidos::Imprimo(r, p, cancelo); },
          controlo);
}
