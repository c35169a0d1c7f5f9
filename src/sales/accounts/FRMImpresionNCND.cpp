#include "FRMImpresionNCND.h"

#include "CodigosMovimiento.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMNumera.h"
#include "GrillaArreglo.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>

namespace {

const QString kClientesNotas = QStringLiteral("Número de Cliente");
const QString kEmisionNotas = QStringLiteral("Fecha de Emisión");

// The concept grid, its array given once the window holds it.
GrillaArreglo *grillaConceptos()
{
    auto *grilla = new GrillaArreglo;
    grilla->AgregoColumna({.Caption = QStringLiteral("Nro."), .Width = 500, .Locked = true});
    grilla->AgregoColumna({.Caption = QStringLiteral("Concepto"), .Width = 6000});
    // Three lines in sight besides the header and the footer row: the window fits a screen of
    // 768 lines under the main window's frame.
    grilla->setMinimumHeight(grilla->Vista()->verticalHeader()->defaultSectionSize() * 4);
    return grilla;
}

} // namespace

FRMImpresionNCND::FRMImpresionNCND(QWidget *padre)
    : VentanaEnLote(
          padre,
          {.formulario = QStringLiteral("FRMImpresionNCND"),
           .titulo = ImpresionNotasDiferencia::kTitulo,
           .parte = QStringLiteral("Cliente"),
           .rotuloParte = QStringLiteral("LABEL3"),
           .rotuloComprobante = QStringLiteral("LABEL2")},
          {
              {.nombre = QStringLiteral("OPTTipo"),
               .etiqueta = QStringLiteral("&Tipo de Comprobante"),
               .tipo = Campos::Tipo::Opciones,
               .letras = QStringLiteral("CD")},
              {.nombre = QStringLiteral("OPTComprobante"),
               .etiqueta = QStringLiteral("C&omprobantes"),
               .tipo = Campos::Tipo::Opciones,
               .letras = QStringLiteral("ABT"),
               .alLado = true},
              CodigosMovimiento::Campo(QString(), QStringLiteral("Código de Movimiento")),
              {.nombre = QStringLiteral("TXTCampo0"),
               .etiqueta = QStringLiteral("&Desde"),
               .largo = 20,
               .marco = kClientesNotas},
              {.nombre = QStringLiteral("TXTCampo1"),
               .etiqueta = QStringLiteral("&Hasta"),
               .largo = 20,
               .alLado = true,
               .marco = kClientesNotas},
              {.nombre = QStringLiteral("TXTDesdeFecha"),
               .etiqueta = QStringLiteral("D&esde"),
               .tipo = Campos::Tipo::Fecha,
               .marco = kEmisionNotas},
              {.nombre = QStringLiteral("TXTHastaFecha"),
               .etiqueta = QStringLiteral("Ha&sta"),
               .tipo = Campos::Tipo::Fecha,
               .alLado = true,
               .marco = kEmisionNotas},
              {.nombre = QStringLiteral("COMSucursal"),
               .etiqueta = QStringLiteral("&Sucursal"),
               .tipo = Campos::Tipo::Combo},
              {.nombre = QStringLiteral("CHKConfirmaNumero"),
               .etiqueta = QStringLiteral(
                   "Confirmar &Numeración preimpresa por cada comprobante impreso"),
               .tipo = Campos::Tipo::Casilla,
               .alLado = true},
              {.nombre = QStringLiteral("CHKAcumula"),
               .etiqueta = QStringLiteral("Ac&tualizar la fecha de emisión"),
               .tipo = Campos::Tipo::Casilla},
              {.nombre = QStringLiteral("TXTFechaEmision"),
               .etiqueta = QStringLiteral("Fecha de Emisión"),
               .tipo = Campos::Tipo::Fecha,
               .alLado = true},
              {.nombre = QStringLiteral("TBLConceptos"),
               .etiqueta = QStringLiteral("Conceptos"),
               .tipo = Campos::Tipo::Propio,
               .filas = 12,
               .crear = [] { return grillaConceptos(); },
               .celdas = 3},
          })
{
    for (int i = 0; i < m_conceptos.Filas(); ++i)
        m_conceptos(i, 0) = QString::number(i + 1);
    Campos::Tabla &c = Campos();
    c.Control<GrillaArreglo>(QStringLiteral("TBLConceptos"))->Enlazo(&m_conceptos);
    auto *tipo = c.Control<ListaOpciones>(QStringLiteral("OPTTipo"));
    tipo->AddItem(QStringLiteral("Nota de Crédito"));
    tipo->AddItem(QStringLiteral("Nota de Débito"));
    tipo->setListIndex(0);
    auto *letras = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    letras->AddItem(QStringLiteral("Comprobantes A, C o M"));
    letras->AddItem(QStringLiteral("Comprobantes B"));
    letras->AddItem(QStringLiteral("Todos "));
    letras->setListIndex(0);
    CodigosDelTipo();
    CargoSucursal();
    for (const char *fecha : {"TXTDesdeFecha", "TXTHastaFecha", "TXTFechaEmision"})
        c.Control<EditFecha>(QLatin1String(fecha))->setValor(QDate::currentDate());
    // The number and the date change only where the notes wait for their printed number.
    const bool preimpresa = DatosGenerales.VariosPre.trimmed() != QLatin1String("S");
    auto *acumula = c.Control<QCheckBox>(QStringLiteral("CHKAcumula"));
    acumula->setEnabled(preimpresa);
    c.Control(QStringLiteral("CHKConfirmaNumero"))->setEnabled(preimpresa);
    c.Control(QStringLiteral("TXTFechaEmision"))->setEnabled(false);
    connect(acumula, &QCheckBox::toggled, this, [this](bool marcada) {
        Campos().Control(QStringLiteral("TXTFechaEmision"))->setEnabled(marcada);
    });
    connect(tipo, &ListaOpciones::Cambio, this, [this] { CodigosDelTipo(); });
    PreparoRango(QStringLiteral("C"), c.Control<EditTexto>(QStringLiteral("TXTCampo0")),
                 c.Control<EditTexto>(QStringLiteral("TXTCampo1")));
}

void FRMImpresionNCND::CodigosDelTipo()
{
    const bool debito =
        Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() == 1;
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             debito ? QStringLiteral("NDSIC") : QStringLiteral("NCSIC"));
}

ImpresionNotasDiferencia::Pedido FRMImpresionNCND::Pedido() const
{
    const Campos::Tabla &c = Campos();
    ImpresionNotasDiferencia::Pedido p;
    p.tipo = c.Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() == 1
                 ? QStringLiteral("ND")
                 : QStringLiteral("NC");
    p.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    p.clienteDesde = c.Control<EditTexto>(QStringLiteral("TXTCampo0"))->text().trimmed();
    p.clienteHasta = c.Control<EditTexto>(QStringLiteral("TXTCampo1"))->text().trimmed();
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.letras = QString(QStringLiteral("ABT").at(
        std::max(0, c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->ListIndex())));
    p.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    const auto marcada = [&c](const char *nombre) {
        const auto *casilla = c.Control<QCheckBox>(QLatin1String(nombre));
        return casilla->isEnabled() && casilla->isChecked();
    };
    p.confirmoNumero = marcada("CHKConfirmaNumero");
    p.nuevaFecha = marcada("CHKAcumula");
    p.emision = c.Valor(QStringLiteral("TXTFechaEmision")).toDate();
    for (int i = 0; i < ImpresionNotasDiferencia::kConceptos; ++i)
        p.conceptos[std::size_t(i)] = m_conceptos(i, 1);
    return p;
}

void FRMImpresionNCND::Acepto()
{
    // An edit still open in the concept grid is taken first.
    auto *grilla = Campos().Control<GrillaArreglo>(QStringLiteral("TBLConceptos"));
    if (QWidget *editor = grilla->Vista()->indexWidget(grilla->Vista()->currentIndex()))
        editor->clearFocus();
    grilla->Vista()->setCurrentIndex({});
    const ImpresionNotasDiferencia::Pedido p = Pedido();
    using ImpresionNotasDiferencia::Campo;
    static const std::pair<Campo, const char *> focos[] = {{Campo::Hasta, "TXTHastaFecha"}};
    const Campo rechazo = ImpresionNotasDiferencia::Controlo(p);
    if (rechazo == Campo::Aceptar || Refuso(rechazo, focos))
        return;
    Corro([&](const Muestra &muestra, const std::function<bool()> &cancelacionPedida) {
        ImpresionNotasDiferencia::ImprimoNotas(p, EligoNumeroImpreso,
                                               {muestra, cancelacionPedida});
    });
}
