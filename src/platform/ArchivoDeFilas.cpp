/*
 * Gives the rows of a workbook or of a comma-separated text through the same calls, choosing by
 * the file's suffix. A workbook's first sheet is loaded whole into m_filas and handed out by
 * index, while a text is left to m_lector, which reads m_archivo as rows are asked for. Whether
 * m_lector holds a value decides which of the two answers each later call, so Abro comes first.
 */
#include "ArchivoDeFilas.h"

#include "LibroDeCalculo.h"

#include <QFileInfo>

#include <utility>

bool ArchivoDeFilas::Abro(const QString &ruta, QString &error)
{
    const QString sufijo = QFileInfo(ruta).suffix().toUpper();
    if (sufijo == QLatin1String("XLS") || sufijo == QLatin1String("XLSX")) {
        LibroDeCalculo libro;
        if (!libro.abro(ruta) || libro.hojas().isEmpty() ||
            !libro.leoHoja(libro.hojas().first(), m_filas)) {
            error = libro.error().isEmpty() ? QStringLiteral("El archivo no es una planilla.")
                                            : libro.error();
            return false;
        }
        return true;
    }
    m_archivo.setFileName(ruta);
    if (!QFileInfo(ruta).isFile() || !m_archivo.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Archivo ") + ruta + QStringLiteral(" Vacio o Inexistente.");
        return false;
    }
    ArchivoDelimitado::Formato formato;
    formato.encabezado = false;
    formato.registroPorLinea = true;
    m_lector.emplace(m_archivo, formato);
    return true;
}

bool ArchivoDeFilas::Siguiente(QList<QVariant> &fila, QString &error)
{
    if (m_lector) {
        if (m_lector->siguiente(fila))
            return true;
        error = m_lector->error();
        return false;
    }
    if (m_fila >= m_filas.size())
        return false;
    // The row is moved out, not copied, so its place in m_filas is left empty. m_fila, raised
    // here, is then the row's number from 1, which Linea returns.
    fila = std::exchange(m_filas[m_fila++], {});
    return true;
}

qint64 ArchivoDeFilas::Hecho() const
{
    return m_lector ? m_lector->leidos() : qint64(m_fila);
}

qint64 ArchivoDeFilas::Total() const
{
    return m_lector ? m_lector->total() : qint64(m_filas.size());
}

QString ArchivoDeFilas::Rechazo() const
{
    return m_lector ? m_lector->rechazo() : QString();
}

qint64 ArchivoDeFilas::Linea() const
{
    return m_lector ? m_lector->linea() : qint64(m_fila);
}
