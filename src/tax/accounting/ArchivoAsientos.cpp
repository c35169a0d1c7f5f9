/*
 * Writes accounting entries as fixed-length records to a device that the caller owns and keeps
 * alive. Empiezo stores the header and restarts the line numbers, Escribo joins that header with
 * one line, and both write through grabo, which places each record by the running count. Empiezo
 * must precede the lines of every entry, while the count runs on from one entry to the next.
 */
#include "ArchivoAsientos.h"

#include "DatosGenerales.h"
#include "Dialogos.h"

#include <QIODevice>

namespace ArchivoAsientos {

bool NivelCentroCostosValido(const QString &titulo)
{
    if (DatosGenerales.CCosto >= 0 && DatosGenerales.CCosto <= 6)
        return true;
    Dialogos::MsgBox(QStringLiteral("El nivel de centro de costos no permite armar el registro."),
                     Dialogos::Icono::Critico, titulo);
    return false;
}

Escritor::Escritor(QIODevice &archivo, int formato) : m_archivo(archivo), m_formato(formato)
{
}

bool Escritor::grabo(const RutinasPemrin::LineaAsiento &linea)
{
    // With a length of 200 and two records written, the third goes to offset 400. A failed write
    // does not raise the count, so the next attempt uses the same place.
    const qint64 largo = RutinasPemrin::LargoRegistro(m_formato);
    if (!m_archivo.seek(m_registros * largo) ||
        !RutinasPemrin::GraboRegistroAsiento(m_archivo, m_formato, linea))
        return false;
    ++m_registros;
    return true;
}

bool Escritor::Empiezo(const Encabezado &encabezado)
{
    m_encabezado = encabezado;
    m_renglon = 0;
    if (m_formato > 3)
        return true;
    RutinasPemrin::LineaAsiento cabecera;
    cabecera.Fecha = encabezado.fecha;
    cabecera.Asiento = encabezado.numero;
    // The header takes number 0; Escribo raises the counter before using it, so the lines start at
    // 1.
    cabecera.Renglon = 0;
    cabecera.Codigo = encabezado.codigo;
    cabecera.Casa = encabezado.casa;
    cabecera.Numero = encabezado.comprobante;
    cabecera.Texto = encabezado.texto;
    cabecera.Reversion = QStringLiteral("N");
    return grabo(cabecera);
}

bool Escritor::Escribo(const Linea &linea)
{
    const Encabezado &e = m_encabezado;
    RutinasPemrin::LineaAsiento l;
    l.Fecha = e.fecha;
    l.Asiento = e.numero;
    l.Renglon = ++m_renglon;
    l.Cuenta = linea.cuenta;
    l.CCosto = linea.centro;
    l.Codigo = linea.codigo;
    l.Casa = linea.casa;
    l.Numero = linea.comprobante;
    l.DH = linea.lado;
    l.ImpLocal = linea.local;
    l.ImpExtr = linea.extranjera;
    l.Concepto = linea.concepto;
    l.Letra = linea.letra;
    if (m_formato > 3) {
        l.Texto = e.texto;
        l.Reversion = QStringLiteral("N");
        l.CodigoAsiento = e.codigo;
        l.CasaAsiento = e.casa;
        l.NumeroAsiento = e.comprobante;
    }
    // Format 5 fills only the block above, format 6 fills both.
    if (m_formato > 5) {
        l.ANegocio = linea.area;
        l.Cotizacion = RutinasPemrin::CotizacionImplicita(linea.local, linea.extranjera);
        l.FechaMov = e.fechaDocumento;
        l.FAjuste = e.fecha;
        l.Origen = e.origen;
        l.FechaMovAsiento = e.fechaDocumento;
        l.LetraAsiento = e.letra;
        l.CliProv = e.tercero;
    }
    return grabo(l);
}

} // namespace ArchivoAsientos
