#pragma once

#include "VentanaExportacion.h"
#include "VentanaImportacionMaestro.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;

namespace Consolidador {

// "&Generar" / "&Tabla Generica": the company's tables and views, the condition typed for the
// one chosen (cleared when another is chosen), the bar and "n de m Registros". The window stays
// open after a run, for the next table.
class FRMGeneracionTablaGenerica final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionTablaGenerica(QWidget *padre = nullptr);

    QListWidget *Lista() const { return List1; }
    QLineEdit *Condicion() const { return TXTCondicion; }
    QProgressBar *Barra() const { return ProgressBar1; }
    QLabel *Avance() const { return Label1; }

private:
    bool Valido() override;
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    QListWidget *List1;
    QLineEdit *TXTCondicion;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;
};

// "&Actualizar" / "&Tabla Generica": the file's tables and views, matched in the company's
// table by the file's primary key, with "Listar Novedades", "Actualizar" and "Agregar Nuevos".
// The window stays open after a run, for the next table.
class FRMActualizacionTablaGenerica final : public VentanaImportacionMaestro
{
    Q_OBJECT

public:
    explicit FRMActualizacionTablaGenerica(QWidget *padre = nullptr);

    QListWidget *Lista() const { return List1; }
    QProgressBar *Barra() const { return ProgressBar1; }
    QLabel *Avance() const { return Label1; }

private:
    bool Valido() override;
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;

    QListWidget *List1;
    QProgressBar *ProgressBar1;
    QLabel *Label1;
};

} // namespace Consolidador
