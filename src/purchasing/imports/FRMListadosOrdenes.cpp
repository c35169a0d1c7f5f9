/*
 * Gathers the filters of the import order listing and starts its output. The constructor builds
 * paired from and to controls, loads the state and bank combos and attaches lookups and shortcuts
 * to the fields. Pedido turns the controls into a request, translating list positions into
 * letters. Aceptar asks for the output options first and only then takes the request and runs the
 * listing with it.
 */
#include "FRMListadosOrdenes.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

FRMListadosOrdenes::FRMListadosOrdenes(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosOrdenes"),
                     QStringLiteral("Listados Ordenes de Importación")),
      OPTOpciones(new ListaOpciones), COMOrden(new ComboMultiColumna), SPNNivel(new QSpinBox),
      CHKListarContenedores(new QCheckBox(QStringLiteral("C&ontenedores"))),
      CHKListarArticulos(new QCheckBox(QStringLiteral("A&rtículos"))),
      CHKListarGastos(new QCheckBox(QStringLiteral("&Gastos"))),
      CHKResumenGastos(new QCheckBox(QStringLiteral("&Resumen Gastos"))),
      OPTCantidades(new ListaOpciones)
{
    const auto nombro = [](QWidget *w, const QString &nombre) { w->setObjectName(nombre); };
    // The two indexes mean different things here. In TXTNumero, 0 is the lower bound and 1 the
    // upper; in the date arrays the index picks the date, 0 for issue and 1 for due, and the
    // bounds are the two arrays themselves.
    for (int i = 0; i < 2; ++i) {
        TXTNumero[i] = new QLineEdit;
        TXTNumero[i]->setMaxLength(8);
        nombro(TXTNumero[i], QStringLiteral("TXTNumero%1").arg(i));
        TXTDesdeFecha[i] = new EditFecha;
        nombro(TXTDesdeFecha[i], QStringLiteral("TXTDesdeFecha%1").arg(i));
        TXTHastaFecha[i] = new EditFecha;
        nombro(TXTHastaFecha[i], QStringLiteral("TXTHastaFecha%1").arg(i));
    }
    // Both arrays hold two pairs, lower bound first. TXTCampo has the supplier in 0 and 1 and the
    // customs agent in 2 and 3; COMCodigo has the state in 0 and 1 and the bank in 2 and 3.
    for (int i = 0; i < 4; ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setMaxLength(7);
        nombro(TXTCampo[i], QStringLiteral("TXTCampo%1").arg(i));
        COMCodigo[i] = new ComboMultiColumna;
        nombro(COMCodigo[i], QStringLiteral("COMCodigo%1").arg(i));
    }
    nombro(OPTOpciones, QStringLiteral("OPTOpciones"));
    nombro(COMOrden, QStringLiteral("COMOrden"));
    nombro(SPNNivel, QStringLiteral("SPNNivel"));
    nombro(CHKListarContenedores, QStringLiteral("CHKListarContenedores"));
    nombro(CHKListarArticulos, QStringLiteral("CHKListarArticulos"));
    nombro(CHKListarGastos, QStringLiteral("CHKListarGastos"));
    nombro(CHKResumenGastos, QStringLiteral("CHKResumenGastos"));
    nombro(OPTCantidades, QStringLiteral("OPTCantidades"));
    // The order of these entries is tied to the letters RNA in Pedido, which are picked by
    // position. A new or moved entry needs the same change there.
    for (const char *o : {"Recepcionadas", "No Recepcionadas", "Ambas"})
        OPTOpciones->AddItem(QString::fromUtf8(o));
    OPTOpciones->setListIndex(2);
    // Tied by position to the letters PAR in Pedido, in the same way as the condition above.
    for (const char *o : {"Pedido", "A Recibir", "Recibido"})
        OPTCantidades->AddItem(QString::fromUtf8(o));
    OPTCantidades->setListIndex(0);
    // The ordering's letter stays in the entry, out of sight.
    COMOrden->setColWidths(QStringLiteral("2000;0"));
    for (const char *o : {"Número;N", "Fecha Emisión;E", "Fecha Vencimiento;V", "Proveedor;P",
                          "Banco;B", "Estado;S", "Despachante;D"})
        COMOrden->AddItem(QString::fromUtf8(o));
    COMOrden->setListIndex(0);
    // Four levels: the totals alone, the orders with their sections, and the subtotals.
    SPNNivel->setRange(1, 4);
    SPNNivel->setValue(4);

    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(MarcoRango(QStringLiteral("Número"), TXTNumero[0], TXTNumero[1]), 0, 0);
    enPanel->addWidget(
        MarcoRango(QStringLiteral("Fecha Emisión"), TXTDesdeFecha[0], TXTHastaFecha[0]), 1, 0);
    enPanel->addWidget(
        MarcoRango(QStringLiteral("Fecha Vencimiento"), TXTDesdeFecha[1], TXTHastaFecha[1]), 2, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Proveedor"), TXTCampo[0], TXTCampo[1]), 3, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Despachante"), TXTCampo[2], TXTCampo[3]), 4, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("&Estado"), COMCodigo[0], COMCodigo[1]), 5, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("&Banco"), COMCodigo[2], COMCodigo[3]), 6, 0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("C&ondición"), {OPTOpciones}), 0, 1, 2,
                       1);
    auto *orden = new QLabel(QStringLiteral("&Ordenado por"));
    orden->setBuddy(COMOrden);
    auto *nivel = new QLabel(QStringLiteral("&Nivel de Información"));
    nivel->setBuddy(SPNNivel);
    enPanel->addWidget(Campos::MarcoEnFila({}, {orden, COMOrden, nivel, SPNNivel}), 2, 1, 2, 1);
    enPanel->addWidget(
        Campos::MarcoEnFila(QStringLiteral("Listar"), {CHKListarContenedores, CHKListarArticulos,
                                                       CHKListarGastos, CHKResumenGastos}),
        4, 1, 2, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("C&antidad"), {OPTCantidades}), 6, 1);
    RutinasGenerales::InicializoFormulario(this);

    // Each entry carries its pair of combos, the table family and the code length, so both ends of
    // a range are loaded alike: 2 characters for states and 3 for banks.
    for (const auto &[desde, hasta, familia, largo] :
         {std::tuple{COMCodigo[0], COMCodigo[1], "65", 2},
          std::tuple{COMCodigo[2], COMCodigo[3], "35", 3}}) {
        for (ComboMultiColumna *c : {desde, hasta})
            RutinasDorsel::CargoComboTablas(*c, QLatin1String(familia), largo, 20, {});
        // The range starts as wide as the table, from the first entry to the last. With an empty
        // table both ends become -1, and Pedido then sends blank bounds.
        desde->setListIndex(desde->ListCount() > 0 ? 0 : -1);
        hasta->setListIndex(hasta->ListCount() - 1);
    }
    for (int i = 0; i < 2; ++i)
        CorridaListado::PreparoPeriodo(*this, *TXTDesdeFecha[i], *TXTHastaFecha[i], m_cancelar,
                                       DatosGenerales.PeriodoImportaciones);
    // Only the number pair is prepared here; the supplier and agent pairs get their handling from
    // PreparoCodigos below.
    CorridaListado::CopioDesde(*this, *TXTNumero[0], *TXTNumero[1]);
    for (QLineEdit *numero : TXTNumero)
        CorridaListado::AlConsultar(*this, *numero, [this, numero]() -> std::optional<QString> {
            // The field stays disabled while the lookup is open and is enabled again before
            // setFocus, since a disabled widget cannot take the focus.
            numero->setEnabled(false);
            CodigoConsulta.clear();
            Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaOrdenes"));
            // The global is emptied as it is read, so the next lookup cannot return this choice
            // again.
            const QString elegido = std::exchange(CodigoConsulta, QString());
            numero->setEnabled(true);
            numero->setFocus(Qt::OtherFocusReason);
            // No value tells the caller that nothing was chosen, which is different from choosing
            // a blank.
            if (elegido.trimmed().isEmpty())
                return std::nullopt;
            // Only the first 8 characters of the answer are used, the same length the field
            // accepts. An answer of 000012340100 gives 00001234.
            return elegido.left(8).trimmed();
        });
    // Steps by two because each call takes a lower and an upper field; agents are looked up among
    // the suppliers too.
    for (int i = 0; i < 4; i += 2)
        CorridaListado::PreparoCodigos(*this, *TXTCampo[i], *TXTCampo[i + 1],
                                       CorridaListado::kProveedores, false);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosOrdenes::Aceptar);
}

// Reads the controls afresh on each call and changes none of them. Number, supplier and agent
// texts go in as typed, without trimming.
ListadoOrdenesImportacion::Pedido FRMListadosOrdenes::Pedido() const
{
    // A combo without a selection gives a blank code instead of asking it for a value.
    const auto codigo = [](const ComboMultiColumna *c) {
        return c->ListIndex() >= 0 ? c->Valor().trimmed() : QString();
    };
    ListadoOrdenesImportacion::Pedido p;
    p.desdeNumero = TXTNumero[0]->text();
    p.hastaNumero = TXTNumero[1]->text();
    p.desdeEmision = TXTDesdeFecha[0]->Valor();
    p.hastaEmision = TXTHastaFecha[0]->Valor();
    p.desdeVencimiento = TXTDesdeFecha[1]->Valor();
    p.hastaVencimiento = TXTHastaFecha[1]->Valor();
    p.desdeProveedor = TXTCampo[0]->text();
    p.hastaProveedor = TXTCampo[1]->text();
    p.desdeDespachante = TXTCampo[2]->text();
    p.hastaDespachante = TXTCampo[3]->text();
    p.desdeEstado = codigo(COMCodigo[0]);
    p.hastaEstado = codigo(COMCodigo[1]);
    p.desdeBanco = codigo(COMCodigo[2]);
    p.hastaBanco = codigo(COMCodigo[3]);
    // The list position picks one letter: position 1 gives N and position 2 gives A. No selection
    // is -1, which max raises to 0, so the request gets R.
    p.condicion = QStringLiteral("RNA").mid(std::max(0, OPTOpciones->ListIndex()), 1);
    // Column 1 is the letter hidden by the width of 0 in the constructor. Without a selection the
    // listing is ordered by number.
    p.orden = COMOrden->ListIndex() >= 0 ? COMOrden->Columna(COMOrden->ListIndex(), 1)
                                         : QStringLiteral("N");
    p.nivel = SPNNivel->value();
    p.contenedores = CHKListarContenedores->isChecked();
    p.articulos = CHKListarArticulos->isChecked();
    p.gastos = CHKListarGastos->isChecked();
    p.resumen = CHKResumenGastos->isChecked();
    p.cantidades = QStringLiteral("PAR").mid(std::max(0, OPTCantidades->ListIndex()), 1);
    return p;
}

void FRMListadosOrdenes::Aceptar()
{
    // A false answer ends here, before any request is taken.
    if (!CorridaListado::PidoSalida(*this))
        return;
    // The request is taken before the listing starts and is what DelPedido gets, so the run works
    // from one reading of the fields.
    const ListadoOrdenesImportacion::Pedido p = Pedido();
    CorridaListado::Listo(*this, m_corrida,
                          CorridaListado::DelPedido(&ListadoOrdenesImportacion::Imprimo, p));
}
