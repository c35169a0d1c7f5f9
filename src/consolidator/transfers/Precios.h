#pragma once

#include "ActualizacionArticulos.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Consolidador {

// The price export: the LISTAS rows of the lists chosen, of the articles from `desde` to
// `hasta`, whose last change falls in the dates given, of article lists, of article/customer
// lists, or both.
struct GeneracionPrecios
{
    QStringList listas;
    QString desde;
    QString hasta;
    QDate desdeFecha;
    QDate hastaFecha;
    bool listasArticulos = true;
    bool listasArticulosClientes = true;

    static QStringList Tablas() { return {QStringLiteral("LISTAS")}; }
    TablaExportada Copia() const;
};

// The price import: each intermediate price of an article the company has, added or brought up
// to date as the options say; a price of an article the company lacks is listed and skipped.
class ActualizacionPrecios final : public ImportacionMaestro
{
public:
    PasoImportacion::Paso Paso();
    QString Importo(const Recordset &fila, bool &detengo);

    // The listing's column heading, and a novelty's line: the article padded to the article
    // code's length, a blank and the company's description, padded or cut to 60 characters,
    // two blanks, the list, two blanks and the novelty; its cells article, description, list
    // and novelty.
    static QString Cabecera();
    QString LineaNovedad(const Recordset &fila, const QString &novedad, QStringList &celdas) const;

private:
    // The company's description of the last article looked up; empty when it lacked it.
    QString m_descripcion;
};

} // namespace Consolidador
