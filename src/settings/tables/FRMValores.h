#pragma once

#include "EditorTablas.h"

class DatanetFondos;

// The funds tables: banks, value codes, bank holidays, bank statement codes, account groups,
// funds texts, cheque models, the funds accounts of each voucher code, the Datanet codes of
// each bank and the checkbooks. Each tab's save and delete is guarded by its own right.
class FRMValores final : public EditorTablas
{
    Q_OBJECT

public:
    explicit FRMValores(QWidget *parent = nullptr);

    static std::vector<TablasCodificadas::Familia> Familias();

    // The Datanet tab's banks and codes.
    DatanetFondos *Datanet() const;
};
