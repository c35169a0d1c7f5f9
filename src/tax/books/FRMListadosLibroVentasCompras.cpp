/*
 * Collects the options of a printed monthly book and hands them over as one request. The
 * constructor fixes the side, sales or purchases, from the global form parameter and builds the
 * fields, filling the code list for that side alone. Accepting reads the same fields back by name
 * into a LibrosChile::Pedido, and CorridaListado runs LibrosChile::Imprimo with it. The field
 * names are what ties the two steps together, so a renamed field has to change in both.
 */
#include "FRMListadosLibroVentasCompras.h"

#include "CodigosMovimiento.h"
#include "CorridaListado.h"
#include "LibrosChile.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasDorselListas.h"
#include "TablaDeCampos.h"
#include "VentanaArchivosPeriodo.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

// The exchange empties ParametroFormulario as it reads it, so a form opened later does not inherit
// this side. Any value but "V" after trimming, the empty one included, gives the purchases book.
FRMListadosLibroVentasCompras::FRMListadosLibroVentasCompras(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosLibroVentasCompras"),
                     QStringLiteral("Libro de Ventas-Compras Chile")),
      m_lado(std::exchange(ParametroFormulario, QString()).trimmed())
{
    const QString opciones = QStringLiteral("Opciones");
    ArmoCampos({CamposMes(),
                {CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")),
                 CampoMoneda(QStringLiteral("&Moneda Impresión")),
                 CampoNivel(),
                 {.nombre = QStringLiteral("CHKHojasTimbradas"),
                  .etiqueta = QStringLiteral("&Hojas Timbradas"),
                  .tipo = Campos::Tipo::Casilla,
                  .marco = opciones},
                 {.nombre = QStringLiteral("CHKResumen"),
                  .etiqueta = QStringLiteral("&Imprimir Resúmen"),
                  .tipo = Campos::Tipo::Casilla,
                  .alLado = true,
                  .marco = opciones}}});
    setWindowTitle(m_lado == QLatin1String("V") ? QStringLiteral("Libro de Ventas")
                                                : QStringLiteral("Libro de Compras"));
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             m_lado == QLatin1String("V") ? QStringLiteral("SC")
                                                          : QStringLiteral("SP"));
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extanjera")});
    PreparoNivel(QStringLiteral("SPNNivel"), 3);
    PropongoMes(Campos());
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosLibroVentasCompras::Acepto);
}

void FRMListadosLibroVentasCompras::Acepto()
{
    Campos::Tabla &c = Campos();
    LibrosChile::Pedido p;
    // The month is read first, and the short circuit means the output is not asked for when the
    // month is refused. Either refusal leaves the window as it was.
    if (!LeoMes(*this, c, p.anio, p.mes) || !CorridaListado::PidoSalida(*this))
        return;
    p.ventas = m_lado == QLatin1String("V");
    // "2" is the second option loaded into OPTMoneda by the constructor, so reordering that list
    // would swap the currencies here.
    p.monedaExtranjera = c.Letra(QStringLiteral("OPTMoneda")) == QLatin1String("2");
    p.moneda =
        p.monedaExtranjera ? QStringLiteral("Moneda Extanjera") : QStringLiteral("Moneda Local");
    p.codigos = RutinasDorsel::ArmoLeyendaCodigos(
        *c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.hojasTimbradas = c.Valor(QStringLiteral("CHKHojasTimbradas")).toBool();
    p.resumen = c.Valor(QStringLiteral("CHKResumen")).toBool();
    CorridaListado::Listo(*this, m_corrida, CorridaListado::DelPedido(&LibrosChile::Imprimo, p));
}
