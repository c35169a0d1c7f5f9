/*
 * Sets up the window for the balances files and hands its run to SaldosSociedades. The constructor
 * describes the controls and fills in the starting date; LeoPeriodo checks the date and puts it in
 * the Corrida, from which Genero takes it. The branch and the two sides are read from the controls
 * inside Genero. A false from either method means there is nothing to summarise.
 */
#include "FRMSoporteSociedades.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FormaPlana.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "SaldosSociedades.h"
#include "TablasCombos.h"

namespace {

// The folder the files were last written to.
const QString kCarpetaSociedades = QStringLiteral("00147");

std::vector<Campos::Campo> camposSociedades()
{
    // The three check boxes name the same frame text, which is why it is held once: a differing
    // copy would no longer match the others.
    const QString opciones = QStringLiteral("Opciones");
    return {
        {.nombre = QStringLiteral("TXTHastaFecha"),
         .tipo = Campos::Tipo::Fecha,
         .marco = QStringLiteral("Saldos a &Fecha")},
        {.nombre = QStringLiteral("COMSucursal"),
         .tipo = Campos::Tipo::Combo,
         .marco = QStringLiteral("&Sucursal")},
        {.nombre = QStringLiteral("CHKVentas"),
         .etiqueta = QStringLiteral("Soporte &Deudores"),
         .tipo = Campos::Tipo::Casilla,
         .marco = opciones},
        {.nombre = QStringLiteral("CHKCompras"),
         .etiqueta = QStringLiteral("Soporte Acr&eedores"),
         .tipo = Campos::Tipo::Casilla,
         .alLado = true,
         .marco = opciones},
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soporte"),
         .tipo = Campos::Tipo::Casilla,
         .alLado = true,
         .marco = opciones},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral("&Ubicación de los archivos a generar")},
    };
}

} // namespace

FRMSoporteSociedades::FRMSoporteSociedades(QWidget *padre)
    : VentanaArchivosPeriodo(padre, QStringLiteral("FRMSoporteSociedades"),
                             SaldosSociedades::kTitulo, camposSociedades(), kCarpetaSociedades)
{
    // The last date the company takes entries for.
    m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha"))
        ->setValor(DatosGenerales.PeriodoClientes.IngresoHasta);
    PreparoLadosYSucursal();
    RutinasGenerales::InicializoFormulario(this);
}

bool FRMSoporteSociedades::LeoPeriodo(Corrida &c)
{
    // This window works to a single date, so only c.hasta is filled; the start of the range is
    // left as it came.
    auto *hasta = m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    // An invalid date stops here with a message and the focus back on the field, before c.hasta is
    // written.
    if (!hasta->Valor().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        RutinasGenerales::DoyFoco(hasta);
        return false;
    }
    c.hasta = hasta->Valor();
    return true;
}

bool FRMSoporteSociedades::Genero(const Corrida &c, ResumenArchivos &resumen)
{
    SaldosSociedades::Pedido p;
    p.hasta = c.hasta;
    p.sucursal =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))->Valor().trimmed();
    // The sales box selects the debtors and the purchases box the creditors; they are independent,
    // so one run can ask for both.
    p.deudores = m_campos->Valor(QStringLiteral("CHKVentas")).toBool();
    p.acreedores = m_campos->Valor(QStringLiteral("CHKCompras")).toBool();
    p.carpeta = c.carpeta;
    p.marca = FormaPlana::MarcaDecimalEmpresa();
    p.listado = c.listado;
    SaldosSociedades::Resultado resultado;
    // Both failure and cancellation return false before the move, so a partial summary never
    // reaches the caller.
    if (!SaldosSociedades::Genero(p, c.cancelo, resultado, c.proceso) || resultado.cancelado)
        return false;
    resumen = std::move(resultado.resumen);
    return true;
}
